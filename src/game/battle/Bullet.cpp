/*
 * Runs a bullet from its set-up to its return to the pool. Init takes the side, looks and speed
 * from a config row and sets the bullet moving, while SetProperties gives it damage and
 * penetration. Each contact then spends penetration, shows a hit effect and deals damage, either
 * directly or through an AoeBomb found on that effect. A bullet ends by wearing out or by leaving
 * the field.
 */
#include "game/battle/Bullet.h"

#include "engine/physics/Body.h"
#include "framework/audio/AudioManager.h"
#include "framework/pool/PoolManager.h"
#include "game/battle/AoeBomb.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/Monster.h"
#include "game/battle/ParticleAutoRecycle.h"
#include "game/data/GameUtils.h"
#include "game/data/GlobalExcelData.h"

namespace game {
namespace {

// Beyond this a bullet is out of sight on the tallest screen, or behind the deck.
constexpr Rect Field{{-12, -8}, {12, 22}};

// An ordinary roll stays below this share of the damage, unless the damage is tiny and is rounded up past it.
constexpr float CriticalShare = 1.2f;

}

void Bullet::Validate() const
{
    GetNode().Get<Body>();
}

// The order matters: SetPath needs the side from InitType and the speed from ParseConfig. The row
// is kept by pointer, so it must outlive the bullet.
void Bullet::Init(BulletType side, const BulletConfigExcelItem& row, Vec2 dir, float pushRange)
{
    InitType(side);
    repelRange = pushRange;
    bulletConfig = &row;
    ParseConfig(row);
    SetPath(dir);
}

void Bullet::InitType(BulletType side)
{
    type = side;
    // Set at each Init, because OnTriggerBegin and the physics layers tell the sides apart by
    // these.
    GetNode().tag = side == BulletType::玩家子弹 ? Tags::HeroBullet : Tags::MonsterBullet;
    GetNode().layer = GetNode().tag;
}

void Bullet::ParseConfig(const BulletConfigExcelItem& row)
{
    id = row.Id;
    speed = row.Speed;
    scale = row.Scale;
    GetNode().SetScale(scale);
    shootEffect = row.ShootEffect;
    hitEffect = row.HitEffect;
    hitSound = row.HitSound;
}

// Init sets none of these three, so whoever spawns a bullet calls this as well.
void Bullet::SetProperties(int hitDamage, int penetration, float critChance)
{
    damage = hitDamage;
    health = penetration;
    critProbability = critChance;
}

void Bullet::SetPath(Vec2 dir)
{
    // Aimed at its own muzzle, it goes toward the enemy's side rather than hanging there for ever.
    if (dir == Vec2(0))
        dir.x = type == BulletType::玩家子弹 ? 1 : -1;

    GetNode().SetAngle(EffectFactory::SignedAngleBetween(Vec2(0), dir));
    // The direction is not normalized, so its length scales the speed: (2, 0) flies twice as fast
    // as (1, 0).
    GetNode().Get<Body>().velocity = dir * speed;
}

void Bullet::Update()
{
    if (!Field.Contains(Vec2(GetNode().LocalPosition())))
        Recycle();
}

void Bullet::Dead()
{
    health = 0;
    Recycle();
}

void Bullet::Recycle()
{
    // Stopped first, so that it does not lie in the pool with its old velocity.
    GetNode().Get<Body>().velocity = Vec2(0);
    PoolManager::Despawn(GetNode());
}

void Bullet::OnTriggerBegin(BoxCollider& other)
{
    if (type == BulletType::玩家子弹 && other.Tag() == Tags::Monster)
        HurtMonster(other);
    else if (type == BulletType::怪物子弹 && other.Tag() == Tags::Hero)
        HurtHero(other);
}

// The hit lands even if it is the one that wears the bullet out.
void Bullet::HurtMonster(BoxCollider& collider)
{
    // One step can bring several contacts; those after the bullet has worn out do nothing.
    if (!IsAlive())
        return;

    auto& monster = collider.GetNode().Get<Monster>();
    // This can wear the bullet out and recycle it, yet the lines below still read its position,
    // config and damage. Despawning must leave those intact.
    BeAttack(monster.antiPenerate());
    PlayHitAudio();

    const Node* effect = ShowHit(LimitHitEffectPos(collider), monster.GetNode());
    // A blast hurts what it covers by its own contacts, so the direct roll is skipped. It gets the
    // unrolled damage and rolls for each monster. Its collider goes on last, once it is fully set
    // up.
    if (AoeBomb* blast = effect ? effect->Find<AoeBomb>() : nullptr) {
        blast->Init(BulletType::玩家子弹, *bulletConfig, Vec2(0), repelRange);
        blast->SetProperties(damage, 1, critProbability);
        blast->SetColliderEnable(true);
    } else {
        RollDamageOn(monster);
    }
}

void Bullet::RollDamageOn(Monster& monster) const
{
    if (!monster.IsAlive())
        return;

    const int rolled = GameUtils::GetRealDamage(damage, critProbability);
    // The critical flag is worked out from the roll: with damage 100, a roll of 121 is shown as
    // critical and 119 is not.
    monster.BeAttack(rolled, repelRange, static_cast<float>(rolled) > CriticalShare * static_cast<float>(damage));
}

void Bullet::HurtHero(BoxCollider& collider)
{
    if (!IsAlive())
        return;

    BeAttack(1);
    Node& hero = collider.GetNode();
    const Vec2 nearest = collider.ClosestPoint(Vec2(GetNode().Position()));
    // Keeps the effect from appearing behind the hero: with the hero at x = -5, a nearest point of
    // -5.4 becomes -5.
    ShowHit({std::max(nearest.x, hero.Position().x), nearest.y, 0}, hero);
    hero.Get<HealthObject>().BeAttack(damage);
}

Node* Bullet::ShowHit(Vec3 point, Node& victim) const
{
    // Null when the bullet's row has no hit effect to load. An effect that does load needs a
    // ParticleAutoRecycle.
    Node* effect = EffectFactory::SpawnHitEffect(id, point);
    if (effect)
        effect->Get<ParticleAutoRecycle>().zTarget = &victim;
    return effect;
}

// Sparks look best on the monster's front, below its top quarter.
Vec3 Bullet::LimitHitEffectPos(const BoxCollider& collider) const
{
    const Vec2 nearest = collider.ClosestPoint(Vec2(GetNode().Position()));
    const Vec3 feet = collider.GetNode().Position();
    const Vec2 size = collider.GetNode().Scale();
    const float middle = feet.y + collider.offset.y;
    const float height = collider.size.y * size.y;

    // With feet at x = 10 and scale 1, x is held between 9.3 and 9.7. With the middle at 2 and
    // height 4, y is held between 0 and 3.
    return {std::min(std::max(nearest.x, feet.x - 0.7f * std::abs(size.x)), feet.x - 0.3f * std::abs(size.x)),
            std::min(std::max(nearest.y, middle - 0.5f * height), middle + 0.25f * height), 0};
}

void Bullet::PlayHitAudio() const
{
    // Other names, the empty one included, play nothing.
    if (hitSound == "hit1")
        AudioManager::Instance().Play(AudioName::击中音效1_AOE爆炸);
    else if (hitSound == "hit2")
        AudioManager::Instance().Play(AudioName::击中音效2_电视人);
    else if (hitSound == "hit3")
        AudioManager::Instance().Play(AudioName::击中音效3_马桶);
}

}
