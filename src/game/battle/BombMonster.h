#pragma once

#include "game/battle/Monster.h"

namespace game {

// Runs at its target and blows up: on touching it, or on being killed. Its attack clip is the explosion.
class BombMonster final : public Monster {
public:
    void Dead() override;
    void Validate() const override;

private:
    void RegisterAnimationEvent() override;
    void OnTriggerBegin(BoxCollider& other) override;
    void OnAttackJudge() override;
    void Attack() override { Dead(); }
    void UpdateMove() override;

    void OnClipCompleted(std::string_view clip);
};

}
