#pragma once

#include "game/battle/BattleTypes.h"
#include "game/battle/HealthObject.h"

namespace engine {
class BoneFollower;
class BoxCollider;
class HealthBar;
class RigPlayer;
class RigRenderer;
}

namespace game {

// What the hero and the monsters share: a rig whose clips time their blows, a target, and the means to shoot at it.
// Its node carries a HealthBar and a BoxCollider, and below it lie the rig and a BoneFollower for each muzzle.
class Role : public HealthObject {
public:
    RoleState state = RoleState::idle;
    Ref<HealthObject> attackTarget;
    float critProbability = 0;
    float attackRange = 0;
    float attackInterval = 0;
    float attackTime = 0;
    int bulletId = 0; // 0 fires nothing.
    float repelRange = 0;

    int maxHp() const { return fullHealth; }
    void SetMaxHp(int value) { fullHealth = value; }
    int damage() const { return strength; }
    void SetDamage(int value) { strength = value; }

    BoxCollider& Collider() const { return *collider; }

    // There must be a target.
    bool TargetInAttackRange() const { return IsInAttackRange(Vec2(attackTarget->GetNode().Position())); }
    bool IsInAttackRange(Vec2 point) const { return Length(point - Vec2(GetNode().Position())) < attackRange; }

    // The speed holds for all tracks.
    void SetAnimation(int track, std::string_view clip, bool loop, float speed);
    void SetEmptyAnimation(int track, float mixDuration);

    // A fan of bulletNumberV bullets, bulletAngleV degrees apart and centred on the line from start to end.
    void SpawnBullets(BulletType type, int bulletPenetrate, Vec2 startPos, Vec2 endPos, float bulletNumberV,
                      float bulletAngleV);

    void Validate() const override;

protected:
    void OnCreate() override;

    virtual void RegisterAnimationEvent();
    virtual void OnAttackAnimationStart() {}
    virtual void OnAttackJudge() {}
    virtual void OnAttackAnimationEnd() {}
    virtual void OnAttackAnimationPlayCompleted() {}
    virtual void OnHurtAnimationPlayCompleted() {}
    virtual void OnDeadAnimationPlayCompleted() {}

    // Undoes a flash or a recoil in the middle of which this copy went back to its pool.
    void ResetRig();
    void FillRig(Color fillColor, float phase);
    void UpdateHealthBar(bool show = true);

    // How fast the attack clip must run to fit into the interval. It never runs slower than it was drawn.
    float AttackClipSpeed(float interval) const;
    float AttackClipLength() const;

    // The flash stays on the muzzle for as long as it lasts.
    void FlashMuzzle(Node& muzzle, Vec2 aim) const;

    Ref<RigRenderer> skeletonAnimation;
    RigPlayer* animationState = nullptr; // The rig's, which is a part of this object.
    Ref<HealthBar> healthBar;
    std::vector<Ref<Node>> muzzles;

private:
    void Init();
    void OnClipCompleted(std::string_view clip);

    Ref<BoxCollider> collider;
    int fullHealth = 0;
    int strength = 0;
};

}
