/*
 * Spawns the battle's and the home screen's bullets, effects and items. A name is resolved to a
 * template through ResourceLoader, Spawn takes a node for it from the pool and places it under the
 * effect root or a given parent, and the typed functions then initialise its component. The
 * Foresee functions resolve the same names but only pass the templates to DrawAhead. They skip a
 * missing template, where Spawn throws.
 */
#include "game/battle/EffectFactory.h"

#include "engine/draw/DrawAhead.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoader.h"
#include "game/battle/Bullet.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"
#include "game/items/AirDrop.h"
#include "game/items/CoinFlyTextItem.h"
#include "game/items/DamageNumber.h"
#include "game/items/MergeEffect.h"
#include "game/items/PickUps.h"

namespace game {
namespace {

// Keeps a pick-up from sharing its exact depth with whatever stands at the same point.
constexpr Vec3 JustInFront{0, 0, -0.0001f};

// GameManager's effectRoot must be set before anything is spawned under it.
Node& EffectRoot()
{
    return *GameManager::Instance().effectRoot;
}

// The position is relative to the parent, so it is set after the parent. Scale and angle are left
// alone; callers that care set them afterwards.
Node& Spawn(Ref<Template> prefab, std::string_view name, Node& parent, Vec3 localPosition = Vec3(0))
{
    if (!prefab)
        throw Error("There is no template for the effect {}.", name);

    Node& node = *PoolManager::Spawn(*prefab);
    node.name = name;
    node.SetParent(&parent);
    node.SetLocalPosition(localPosition);
    return node;
}

Node& SpawnEffect(std::string_view name, Node& parent, Vec3 localPosition = Vec3(0))
{
    return Spawn(ResourceLoader::LoadEffect(name), name, parent, localPosition);
}

Node& SpawnItem(std::string_view name, Node& parent, Vec3 localPosition = Vec3(0))
{
    Node& item = Spawn(ResourceLoader::LoadItem(name), name, parent, localPosition);
    // Effects from SpawnEffect do not get this: an item starts at its parent's scale, whatever it
    // had when it went into the pool.
    item.SetScale(1);
    return item;
}

// "Bullet7", "Shoot7" and "Hit7" all lie in the folder "Bullet7".
Ref<Template> LoadFromBulletFolder(const std::string& name, std::string_view kind)
{
    if (name.empty())
        return nullptr;

    // For "Hit7" and the kind "Hit", the folder id is "7" and the path "Bullet/Bullet7/Hit7". A
    // name without its kind in it is used whole.
    std::string folderId = name;
    for (std::size_t at = 0; (at = folderId.find(kind, at)) != std::string::npos;)
        folderId.erase(at, kind.size());
    return ResourceLoader::LoadPrefab(fmt::format("Bullet/Bullet{}/{}", folderId, name));
}

}

// The id must have a config row, as it is dereferenced unchecked. Gives null for a row without a
// prefab name, or a prefab without a Bullet. The caller still has to call SetProperties.
Bullet* EffectFactory::SpawnBullet(BulletType type, int bulletId, Vec2 startPos, Vec2 dir, float repelRange)
{
    const BulletConfigExcelItem& row = *GlobalExcelData::GetBulletConfig(bulletId);
    if (row.PrefabName.empty())
        return nullptr;

    const Node& node =
        Spawn(LoadFromBulletFolder(row.PrefabName, "Bullet"), row.PrefabName, EffectRoot(), Vec3(startPos, 0));
    auto* bullet = node.Find<Bullet>();
    if (bullet)
        bullet->Init(type, row, dir, repelRange);
    return bullet;
}

void EffectFactory::ForeseeBullet(int bulletId)
{
    // Unlike the spawning functions, this accepts an id that has no row.
    const BulletConfigExcelItem* row = GlobalExcelData::GetBulletConfig(bulletId);
    if (!row)
        return;
    for (const auto& [name, kind] :
         {std::pair{row->PrefabName, "Bullet"}, {row->ShootEffect, "Shoot"}, {row->HitEffect, "Hit"}})
        if (const Ref<Template> prefab = LoadFromBulletFolder(name, kind))
            DrawAhead::Template(*prefab);
}

void EffectFactory::ForeseeBattleItems()
{
    // The names must match those given to the Spawn functions. A misspelt one is passed over
    // silently here, and the item is merely not prepared.
    for (const std::string_view item : {"DamageNumber", "GameCoinItem", "GamePackageItem", "TipBubble"})
        if (const Ref<Template> prefab = ResourceLoader::LoadItem(item))
            DrawAhead::Template(*prefab);
    for (const std::string_view effect : {"Bomb", "RepelWave", "HealEffect", "AttackSpeedUpEffect", "BatteryEffect"})
        if (const Ref<Template> prefab = ResourceLoader::LoadEffect(effect))
            DrawAhead::Template(*prefab);
}

void EffectFactory::ForeseeHomeItems()
{
    for (const std::string_view item : {"BigAirDrop", "SmallAirDrop", "CoinFlyTextItem"})
        if (const Ref<Template> prefab = ResourceLoader::LoadItem(item))
            DrawAhead::Template(*prefab);
    for (const std::string_view effect : {"BuyEffect", "MergeEffect", "SaleEffect"})
        if (const Ref<Template> prefab = ResourceLoader::LoadEffect(effect))
            DrawAhead::Template(*prefab);
}

// Null if the row names no shoot effect or its template cannot be found. The end is a point to aim
// at, not a direction.
Node* EffectFactory::SpawnShootEffect(int id, Vec2 startPos, Vec2 endPos)
{
    const std::string& name = GlobalExcelData::GetBulletConfig(id)->ShootEffect;
    const Ref<Template> prefab = LoadFromBulletFolder(name, "Shoot");
    if (!prefab)
        return nullptr;

    Node& effect = Spawn(prefab, name, EffectRoot(), Vec3(startPos, 0));
    effect.SetAngle(SignedAngleBetween(startPos, endPos));
    return &effect;
}

Node* EffectFactory::SpawnHitEffect(int id, Vec3 pos)
{
    const std::string& name = GlobalExcelData::GetBulletConfig(id)->HitEffect;
    const Ref<Template> prefab = LoadFromBulletFolder(name, "Hit");
    if (!prefab)
        return nullptr;

    Node& effect = Spawn(prefab, name, EffectRoot());
    // A world position, unlike the local one that Spawn takes, so it holds wherever the effect
    // root stands.
    effect.SetPosition(pos);
    return &effect;
}

Node& EffectFactory::SpawnPropEffect(std::string_view name, Vec2 pos)
{
    return SpawnEffect(name, EffectRoot(), Vec3(pos, 0));
}

// This overload attaches the effect to a node, at its origin, so that it moves along with it. The
// named effect must carry a ParticleSystem.
ParticleSystem& EffectFactory::SpawnPropEffect(std::string_view effectName, Node& parent)
{
    Node& effect = SpawnEffect(effectName, parent);
    effect.SetScale(1);
    return effect.Get<ParticleSystem>();
}

void EffectFactory::SpawnDamageNumber(int damage, bool isCrit, Vec3 pos)
{
    // The number floats 3 units above the point at a fixed depth, whatever pos.z is: (2, 1, 0)
    // becomes (2, 4, -0.5).
    SpawnItem("DamageNumber", EffectRoot(), {pos.x, pos.y + 3, -0.5f}).Get<DamageNumber>().Init(damage, isCrit);
}

void EffectFactory::SpawnGameCoin(FlyCoinType type, const BigInt& count, Vec3 pos)
{
    Node& coin = SpawnItem("GameCoinItem", EffectRoot());
    coin.SetPosition(pos + JustInFront);
    coin.Get<GameFlyCoin>().Init(type, count);
}

void EffectFactory::SpawnGamePackage(Vec3 pos)
{
    Node& package = SpawnItem("GamePackageItem", EffectRoot());
    package.SetPosition(pos + JustInFront);
    package.Get<GameFlyPackage>().Init();
}

void EffectFactory::SpawnAirDrop(bool isBigAirDrop, Node& parent)
{
    SpawnItem(isBigAirDrop ? "BigAirDrop" : "SmallAirDrop", parent).Get<AirDropBase>().Init();
}

void EffectFactory::SpawnCoinFlyText(const BigInt& count, Node& parent, float time)
{
    SpawnItem("CoinFlyTextItem", parent).Get<CoinFlyTextItem>().Init(count, time);
}

void EffectFactory::SpawnSaleEffect(Vec3 pos, Node& parent)
{
    // Here pos is in world space, while SpawnBuyEffect and SpawnMergeEffect take it relative to
    // the parent.
    SpawnEffect("SaleEffect", parent).SetPosition(pos);
}

void EffectFactory::SpawnBuyEffect(Vec3 pos, Node& parent)
{
    SpawnEffect("BuyEffect", parent, pos);
}

MergeEffect& EffectFactory::SpawnMergeEffect(Vec3 pos, int originLevel, Node& parent, float itemScale)
{
    auto& effect = SpawnEffect("MergeEffect", parent, pos).Get<MergeEffect>();
    // Runs on each spawn, as a pooled effect may still hold the level and scale of an earlier
    // merge.
    effect.Init(originLevel, itemScale);
    return effect;
}

// The tilt in degrees of the line through both points, from -90 to 90. From the origin, (1, 1)
// gives 45 and (1, -1) gives -45. Leftward directions are not turned round: (-1, 1) gives -45, the
// same as its opposite.
float EffectFactory::SignedAngleBetween(Vec2 startPos, Vec2 endPos)
{
    const Vec2 dir = Normalized(endPos - startPos);
    // Equal points have no direction, and the division below would be 0 / 0.
    if (dir == Vec2(0))
        return 0;

    // Straight up, dir.x is 0 and the quotient infinite, for which atan gives 90 degrees.
    const float degrees = std::atan(std::abs(dir.y) / dir.x) / RadiansPerDegree;
    return dir.y > 0 ? degrees : -degrees;
}

}
