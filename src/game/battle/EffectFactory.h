#pragma once

#include "engine/data/BigInt.h"
#include "game/Prelude.h"
#include "game/battle/BattleTypes.h"
#include "game/items/FlyCoinType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Bullet;
class MergeEffect;

// Takes all that is short-lived from its pool and sets it going. Without a parent it goes below the effect root.
class EffectFactory {
public:
    // These three make nothing, and answer null, where the bullet row names nothing.
    static Bullet* SpawnBullet(BulletType type, int bulletId, Vec2 startPos, Vec2 dir, float repelRange);
    static Node* SpawnShootEffect(int id, Vec2 startPos, Vec2 endPos);
    static Node* SpawnHitEffect(int id, Vec3 pos);

    static Node& SpawnPropEffect(std::string_view name, Vec2 pos);
    static ParticleSystem& SpawnPropEffect(std::string_view effectName, Node& parent);

    static void SpawnDamageNumber(int damage, bool isCrit, Vec3 pos);
    static void SpawnGameCoin(FlyCoinType type, const BigInt& count, Vec3 pos);
    static void SpawnGamePackage(Vec3 pos);

    // In the interface. The sale effect's position is in the world of the canvas; the others are local.
    static void SpawnAirDrop(bool isBigAirDrop, Node& parent);
    static void SpawnCoinFlyText(const BigInt& count, Node& parent, float time);
    static void SpawnSaleEffect(Vec3 pos, Node& parent);
    static void SpawnBuyEffect(Vec3 pos, Node& parent);
    static MergeEffect& SpawnMergeEffect(Vec3 pos, int originLevel, Node& parent, float itemScale);

    // Has the renderer ready the pictures of a bullet row, and of all that a battle shows whoever fights it.
    static void ForeseeBullet(int bulletId);
    static void ForeseeBattleItems();
    // And of what home shows: the crates that fly in, and what buying, merging and selling tokens make.
    static void ForeseeHomeItems();

    // Degrees from the horizontal. What flies left is drawn pointing left, so it gets the small, mirrored angle.
    static float SignedAngleBetween(Vec2 startPos, Vec2 endPos);
};

}
