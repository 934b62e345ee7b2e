#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/battle/Role.h"
#include "game/items/FlyCoinType.h"

namespace game {

struct MonsterConfigExcelItem;

// Walks toward the hero, and strikes or shoots what it reaches. A pooled copy starts over at Init.
class Monster : public Role, public ContactListener {
public:
    bool isBoss = false;
    bool Droping = false; // Falling in from above. The hero does not aim at it until it has landed.

    // First the one, then the other.
    void SetBornPos(Vec3 position);
    void Init(const MonsterConfigExcelItem& config);

    // How much of a bullet's penetration it uses up.
    int antiPenerate() const { return armour; }
    bool NeedDrop() const;

    using HealthObject::BeAttack;
    virtual void BeAttack(int value, float pushRange, bool isCrit);
    virtual void RepelToBornPosX(int hurtDamage);
    void Dead() override;

    void Validate() const override;

protected:
    void Update() override;
    void OnCollisionBegin(BoxCollider& other) override;
    void OnAttackJudge() override;
    void OnHurtAnimationPlayCompleted() override { Idle(); }
    void OnDeadAnimationPlayCompleted() override;

    virtual void Attack();
    virtual void UpdateMove();

    void Idle();
    void UpdateIdle();
    void UpdatePosZ();
    void StepTowardTarget();
    HealthObject* FindTarget();
    bool HasLiveTarget() { return FindTarget() && attackTarget->IsAlive(); }

    // What every death but an explosion begins with.
    void Collapse(float clipSpeed);
    static void CountKill();
    void SpawnFlyCoin(FlyCoinType type, float ratio) const;
    void SpawnCoinBurst(int count) const;
    void CheckSpawnFlyPackage() const;

    float moveSpeed = 0;

private:
    void ParseConfig(const MonsterConfigExcelItem& config);
    void SetProperties();
    void SetShape();

    void Drop();
    void Land();
    void Move();
    void UpdateAttack();
    void Shoot();

    void TakeDamage(int value, bool isCrit);
    void Hurt(float pushRange);
    void KnockBack(float toX, float seconds);
    void ShowHurtRedEffect();
    void ShowOwnColor() { FillRig(color, fillPhase); }

    float scale = 1;
    Color color;
    float fillPhase = 0;
    int antiRepel = 0;
    int armour = 0;
    int coinRatio = 0;
    float boxProbability = 0;
    int boxMaxCount = 0;
    Vec3 bornPos{0};
};

}
