#pragma once

#include "engine/draw/Drawable.h"
#include "engine/rig/RigPlayer.h"

namespace engine {

// A rig in the world, standing on its node. Properties() holds its fill. Disabling it forgets its clips, so a pooled
// copy starts clean. Fields: those of RigPlayer, and `color`.
class RigRenderer final : public Drawable {
public:
    RigPlayer& Player() { return player; }
    const RigPlayer& Player() const { return player; }

    Pose BoneInWorld(std::size_t bone) const { return ArtPose() * player.BonePose(bone); }

    void ReadFields(Fields& fields) override;
    void Validate() const override;
    void Draw(Painter& painter) override;
    void Foresee() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    RigPlayer player;
    Color color;
};

}
