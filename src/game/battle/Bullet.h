/*
 * Declares the pooled projectile that both sides shoot, with the parts that AoeBomb reuses. Init
 * and then SetProperties must run on each use, since the object is recycled.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/HealthObject.h"

namespace game {

class Monster;
struct BulletConfigExcelItem;

// Flies straight, by its Body, and hits what its trigger touches of the other side. Its health is the penetration
// that it has left. No fields.
class Bullet : public HealthObject, public ContactListener {
public:
    BulletType type = BulletType::玩家子弹;
    // The config row's Id, by which ShowHit looks up the hit effect.
    int id = 0;
    int damage = 0;
    float repelRange = 0;
    float critProbability = 0;

    virtual void Init(BulletType side, const BulletConfigExcelItem& row, Vec2 dir, float pushRange);
    void SetProperties(int hitDamage, int penetration, float critChance);

    void Dead() override;
    void Recycle();

    void Validate() const override;

protected:
    void Update() override;
    // AoeBomb replaces this, to hit without spending penetration.
    virtual void HurtMonster(BoxCollider& collider);

    void InitType(BulletType side);
    void ParseConfig(const BulletConfigExcelItem& row);
    void RollDamageOn(Monster& monster) const;

private:
    void SetPath(Vec2 dir);
    void OnTriggerBegin(BoxCollider& other) override;
    void HurtHero(BoxCollider& collider);
    void PlayHitAudio() const;
    Vec3 LimitHitEffectPos(const BoxCollider& collider) const;
    Node* ShowHit(Vec3 point, Node& victim) const;

    // Set by Bullet::Init alone. AoeBomb::Init leaves it as it was, so shared code must not count
    // on it.
    const BulletConfigExcelItem* bulletConfig = nullptr;
    float speed = 0;
    float scale = 1;
    // These three view strings inside the config row and hold no copies.
    std::string_view shootEffect;
    std::string_view hitEffect;
    std::string_view hitSound;
};

}
