#pragma once

#include "game/battle/Hero.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Monster;

// The beam hero: while his attack clip plays he lights up, and burns every monster in range at a steady beat.
// His lights are the sprites below his muzzles. Fields: damageInterval.
class TVHero final : public Hero {
public:
    bool IsOtherInMyAttackRange(Vec2 point) const { return IsInAttackRange(point); }

    // Arms the beam, so that it burns in the next frame.
    void StartAttack();

    void ReadFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnAttackAnimationStart() override;
    void OnAttackJudge() override { StartAttack(); }
    void OnAttackAnimationEnd() override;
    void OnAttackAnimationPlayCompleted() override;
    void UpdateAttack() override;

    void Burn(Monster& monster) const;
    void SwitchBeamOff();
    void FadeLights(float alpha, float seconds) const;

    std::vector<Ref<SpriteRenderer>> lights;
    float damageInterval = 0.5f;
    bool canAttack = false;
};

}
