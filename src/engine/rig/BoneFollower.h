#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class RigRenderer;

// Keeps its node on a bone of a rig in the world, at its own depth. It is in place when the rig tells an event.
// Fields: `bone`; `rig`, the path of the RigRenderer (the nearest above otherwise); `turns`, to take the bone's angle.
class BoneFollower final : public Component {
public:
    void ReadFields(Fields& fields) override;
    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override;

    std::size_t NeedBone() const;
    void Follow();

    Ref<RigRenderer> rig;
    std::string boneName;
    std::size_t bone = 0;
    bool turns = false;
};

}
