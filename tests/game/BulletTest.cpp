/*
 * Fires single bullets at dummies to check piercing, leaving the field, angles and reuse. Fire
 * spawns a bullet through the EffectFactory and sets its damage and penetration, after which the
 * Arena advances time until it stops running. The last test lets whole fights run and compares
 * node counts to find leftovers.
 */
#include "game/battle/Bullet.h"

#include "game/battle/EffectFactory.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::Arena;

Bullet& Fire(Vec2 from, Vec2 dir, int penetration = 1)
{
    Bullet& bullet = *EffectFactory::SpawnBullet(BulletType::玩家子弹, 1, from, dir, 0);
    bullet.SetProperties(100, penetration, 0);
    return bullet;
}

TEST(Bullet, ArmourUsesUpPenetrationHoweverLongTheFrame)
{
    struct Case {
        int penetration, armour, monstersHit;
    };
    for (const int frameRate : {10, 144}) {
        Arena arena(1, {.frameRate = frameRate});
        // Without range the hero does not shoot, so the damage comes from the test's bullet alone.
        Arena::TheHero().attackRange = 0;
        // A bullet hits while penetration is left, and the armour is then taken off. With 3
        // against 2 the first hit leaves 1, which allows a second and ends there. Armour 0 costs
        // nothing, so all five are hit. The frame rate must not change this.
        for (const auto [penetration, armour, monstersHit] : {Case{3, 1, 3}, {3, 5, 1}, {3, 2, 2}, {1, 0, 5}}) {
            Arena::ClearField();
            MonsterConfigExcelItem row = Arena::Dummy();
            row.AntiPenerate = armour;
            for (int x = 0; x < 5; ++x)
                Arena::Spawn(row, {x, 0});

            const Bullet& bullet = Fire({-4, 1}, {1, 0}, penetration);
            arena.AdvanceUntil([&] { return !bullet.IsRunning(); }, 3);

            for (int place = 0; const Monster* monster : Arena::Game().GetMonsterList())
                EXPECT_NEAR(monster->maxHp() - monster->health, place++ < monstersHit ? 100 : 0, 5)
                    << "penetration " << penetration << ", armour " << armour << ", at " << frameRate;
        }
    }
}

TEST(Bullet, LeavesTheFieldOnEverySideAndEvenWithoutADirection)
{
    Arena arena;
    // The zero vector has no angle, so it must neither yield NaN nor leave a bullet hanging in
    // place.
    for (const Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(0, 0)}) {
        const Bullet& bullet = Fire({0, 6}, dir);
        EXPECT_FALSE(std::isnan(bullet.GetNode().Angle()));
        EXPECT_TRUE(arena.TryAdvanceUntil([&] { return !bullet.IsRunning(); }, 3)) << dir.x << ", " << dir.y;
    }
}

TEST(Bullet, WhatFliesLeftTakesTheSmallMirroredAngle)
{
    // For {-1, 0.1} the full angle would be 174.3 degrees; mirrored to the right side it is -5.7.
    const std::pair<Vec2, float> cases[] = {{{1, 1}, 45},   {{1, -1}, -45},    {{0, 1}, 90},
                                            {{0, -1}, -90}, {{-1, 0.1}, -5.7}, {{0, 0}, 0}};
    for (const auto& [end, degrees] : cases)
        EXPECT_NEAR(EffectFactory::SignedAngleBetween(Vec2(0), end), degrees, 0.05) << end.x << ", " << end.y;
}

TEST(Bullet, AWarmBattleCreatesNothingAndLeavesNothingBehind)
{
    Arena arena(5);
    const auto fight = [&](int pairs) {
        for (int pair = 0; pair < pairs; ++pair)
            for (const char* name : {"Bucket", "Kettle"}) {
                MonsterConfigExcelItem row = Arena::Row(name);
                row.BoxProbability = 0;
                row.Damage = 0;
                Arena::Spawn(row, {3, 2 + pair % 2});
            }
        arena.AdvanceUntil([] { return Arena::Game().monsterRoot->ChildCount() == 0; });
        arena.Advance(3);
    };

    // The larger fight fills the pools. A smaller one afterwards must manage with those nodes, so
    // the count stays the same. Box drops and damage are switched off to keep chance out of it.
    fight(6);
    const std::size_t warm = Scene::Current().NodeCount();
    fight(2);
    EXPECT_EQ(Scene::Current().NodeCount(), warm);
    EXPECT_EQ(Arena::Game().effectRoot->ChildCount(), 0);
}

}
}
