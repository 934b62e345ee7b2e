#pragma once

#include "game/battle/Monster.h"

namespace game {

// The golden toilet: it drops in and flees to the right, losing coins with every hit. It never attacks.
class RewardMonster final : public Monster {
public:
    using Monster::BeAttack;
    void BeAttack(int value, float pushRange, bool isCrit) override;
    void Dead() override;

    void Validate() const override;

private:
    void Update() override;
    void UpdateMove() override;

    Task<> BurstIntoCoins();
};

}
