#pragma once

#include "engine/rig/RigPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A rig in the interface, standing on its node's pivot at its size in screen units. Player().SetRig shows another.
// Fields: those of Graphic and of RigPlayer; `rig` may be left for the code to set.
class RigGraphic final : public Graphic {
public:
    RigPlayer& Player() { return player; }
    const RigPlayer& Player() const { return player; }

    void ReadFields(Fields& fields) override;
    void Draw(Painter& painter, Color tint) const override;
    void Foresee() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    RigPlayer player;
};

}
