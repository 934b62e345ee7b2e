#pragma once

#include "game/battle/Hero.h"

namespace game {

class Monster;

// The air-strike hero fires nothing himself: with every attack clip he calls planes, each to a monster of its own.
class PlaneHero final : public Hero {
public:
    std::vector<Monster*> GetInAttackRangeMonsterList() const;

private:
    void OnAttackAnimationStart() override;
    void OnAttackJudge() override {}

    void SendPlane(Monster* monster) const;
};

}
