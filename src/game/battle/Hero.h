#pragma once

#include "game/battle/Role.h"

namespace engine {
class FeedbackSet;
class ParticleSystem;
}

namespace game {

class MMEnergyBar;
class TipBubble;
struct HeroConfigExcelItem;

// The player's one fighter. He stands still and shoots the nearest monster by himself, twice as fast while the shoot
// button is held and energy lasts. His health is saved as it changes, so a hurt hero comes home hurt.
class Hero : public Role {
public:
    int id = 0; // The hero level, which is also the id of his bullet row.
    Ref<TipBubble> tipBubble;

    // With isNewLevel he starts at full health, and otherwise with what was saved.
    void Init(const HeroConfigExcelItem& config, bool isNewLevel);

    // Neither raises a dead hero: only Revive does.
    void Idle();
    void Move();
    bool isMoving() const { return state == RoleState::move; }

    void AddHp(int value);

    // With fullHp the battle goes on. Without, he is patched up to go home.
    void Revive(bool fullHp);

    // Outside a battle no hit takes his last point.
    void BeAttack(int value) override;
    void Dead() override;

    // Their nodes are inactive unless switched on.
    ParticleSystem& healEffect() const { return *healParticles; }
    ParticleSystem& attackSpeedUpEffect() const { return *speedUpParticles; }
    ParticleSystem& batteryEffect() const { return *batteryParticles; }

    void Validate() const override;

protected:
    void OnAttackJudge() override;
    void OnAttackAnimationPlayCompleted() override;
    void OnDeadAnimationPlayCompleted() override;

    virtual void Attack();
    virtual void SetShootTargetOffset();
    virtual void UpdateAttack();

    Ref<FeedbackSet> shootFeedbacks;
    int bulletNumberV = 1;

private:
    void ParseConfig(const HeroConfigExcelItem& config);
    void SetProperties(bool isNewLevel);
    void SetSpawnHp(bool isNewLevel);
    void SetHealth(int value);
    void AttachBubbleAndEffects();
    void SwitchOffBubbleAndEffects();

    void Update() override;
    void UpdateIdle();
    void UpdateAttackTarget();
    void UpdateEnergy();
    void UpdateSpeedUpEffect();
    bool HasReasonToAttack() const;
    void Hurt();

    Task<> FireSalvos(Vec2 aim);
    void FireMuzzles(Vec2 aim);
    void PlayShootAudio() const;

    Ref<MMEnergyBar> energyBar;
    Ref<ParticleSystem> healParticles;
    Ref<ParticleSystem> speedUpParticles;
    Ref<ParticleSystem> batteryParticles;
    float attackSpeed = 1;
    bool isSpeedUp = false; // Whether the attack clip runs at double speed.
    int bulletPenetrate = 1;
    float bulletAngleV = 0;
    int bulletNumberH = 1;
    float shootTimeRatio = 0;
    std::string hurtSound;
    Vec2 shootTargetPos{0};
};

// Fights like any other hero: the blasts come from the hit effect of his bullets.
class AoeHero final : public Hero {};

}
