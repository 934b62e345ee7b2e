#pragma once

#include "game/Prelude.h"

namespace game {

// Plays the particles of its node once, and then returns the node to its pool. No fields.
class ParticleAutoRecycle final : public Component {
public:
    // It stays on the first and at the depth of the second. Both are forgotten in the pool.
    Ref<Node> posTarget;
    Ref<Node> zTarget;

    void SetPosTarget(Node* target) { posTarget = target; }
    void SetZTarget(Node* target) { zTarget = target; }
    void Recycle();

    void Validate() const override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;
};

}
