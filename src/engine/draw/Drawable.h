#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Something that the camera sees. Those that are running are drawn from the greatest depth to the smallest, and in
// the order of the tree where depths are equal.
class Drawable : public Component {
public:
    // Poses are in world units. Called only when a frame is really drawn, so no rule may depend on it.
    virtual void Draw(Painter& painter) = 0;

    // Names what it is about to draw to DrawAhead, at the largest that it will be drawn.
    virtual void Foresee() const {}

    // The node's z in the world.
    virtual float Depth() const;

    MaterialProperties& Properties() { return properties; }
    const MaterialProperties& Properties() const { return properties; }

protected:
    // The node's pose, scaled down so that one draws in screen units, as art is measured.
    Pose ArtPose() const;

private:
    MaterialProperties properties;
};

// Paints every drawable of the scene as the main camera sees it.
void DrawWorld(Painter& painter);

}
