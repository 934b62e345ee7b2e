#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Shows the ParticleSystem of its node in the interface, in its place in the tree, instead of in the world.
//
//   CanvasParticles: {}
class CanvasParticles final : public Graphic {
public:
    void Draw(Painter& painter, Color tint) const override;
    void Validate() const override;
};

}
