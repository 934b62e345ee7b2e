/*
 * Plays single monsters against the hero, the gate and direct blows, and checks their health,
 * movement, state and pay. The fixture builds the arena, disarms the hero and notes the saved
 * coins, so that the damage a monster takes comes from the test itself. Tests then spawn from a
 * table row, often a changed copy, advance the clock, and use AwaitEmptyField before CoinsEarned
 * so that deaths and flying coins are settled before anything is compared.
 */
#include "game/battle/Monster.h"

#include "engine/rig/RigRenderer.h"
#include "game/battle/GuardBar.h"
#include "game/battle/Hero.h"
#include "game/data/GlobalExcelData.h"
#include "game/save/LocalData.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::Arena;

// Here the hero holds his fire.
struct MonsterTest : testing::Test {
    MonsterTest() { hero.attackRange = 0; }

    // Waits for the nodes to leave the field, which is later than the death: a dead monster can
    // still be playing out its end.
    void AwaitEmptyField()
    {
        arena.AdvanceUntil([] { return Arena::Game().monsterRoot->ChildCount() == 0; });
    }

    // Coins are credited when they land, so two seconds pass before the balance is compared. Call
    // it before reading other effects of the same coins, such as gamingCoins or OnCoinsArrived.
    BigInt CoinsEarned()
    {
        arena.Advance(2);
        return LocalData::CoinCount() - coinsAtStart;
    }

    // The pay expected for one kill: the level's CoinBase, which is stored as text, times the
    // row's CoinRatio.
    static BigInt Worth(const MonsterConfigExcelItem& row)
    {
        return ParseBigInt(Arena::Game().levelConfig->CoinBase) * row.CoinRatio;
    }

    Arena arena;
    Hero& hero = Arena::TheHero();
    // Read after the arena is built and before a test body runs, so CoinsEarned counts what the
    // test itself brought in.
    BigInt coinsAtStart = LocalData::CoinCount();
};

TEST_F(MonsterTest, EveryFighterReachesTheHeroFromBothEdgesOfTheStreetAndHurtsHim)
{
    for (const char* name : {"Bucket", "Broom", "Plunger", "Lamp", "Iron", "Hairdryer", "Safe", "Stockpot", "Kettle",
                             "Toaster", "Soap", "Clock", "Soda", "Washer", "Fridge", "Armchair", "Stove", "Vacuum"})
        for (const float lane : {-2.0f, 8.0f}) {
            Arena::ClearField();
            // The wait below ends as soon as health is under the maximum, so the hero must be full
            // again or the last round's wound would end it at once.
            hero.AddHp(hero.maxHp());
            const int damage = Arena::Spawn(Arena::Row(name), {4, lane}).damage();

            ASSERT_TRUE(arena.TryAdvanceUntil([&] { return hero.health < hero.maxHp(); }, 20)) << name << ", " << lane;
            // Damage is rolled around its nominal value, hence 5% either way and 1 for rounding: a
            // damage of 100 may cost from 94 to 106.
            EXPECT_NEAR(hero.maxHp() - hero.health, damage, 0.05 * damage + 1) << name;
        }
}

TEST_F(MonsterTest, StrengthIsRoundedUpInSinglePrecision)
{
    // A copy, so that the shared table row keeps its own HpBase. It must be in place before the
    // spawn, which derives the monster's health from it.
    LevelConfigExcelItem level = *Arena::Game().levelConfig;
    level.HpBase = 100;
    Arena::Game().levelConfig = &level;
    MonsterConfigExcelItem row = Arena::Row("Bucket");
    row.HpRatio = 1.2f;
    row.Damage = 3;

    const Monster& monster = Arena::Spawn(row, {5, 0});
    // 1.2f lies slightly above 1.2, so 100 * 1.2f is a little over 120 and rounds up to 121.
    EXPECT_EQ(monster.health, 121);
    EXPECT_EQ(monster.damage(), 16);
}

TEST_F(MonsterTest, TheGateHoldsThemFromEveryLaneAndTakesTheirBlows)
{
    Arena::GoHome();
    MonsterConfigExcelItem row = Arena::Row("Bucket");
    row.Scale = 0.7f;
    std::vector<const Monster*> monsters;
    // Eleven lanes, from -2 to 8 with both ends included.
    for (float lane = -2; lane <= 8; ++lane)
        monsters.push_back(&Arena::Spawn(row, {10, lane}));
    const Monster& bomb = Arena::Spawn(Arena::Row("Clock"), {10, 0});

    arena.Advance(25);
    EXPECT_EQ(hero.health, hero.maxHp());
    EXPECT_FALSE(bomb.IsRunning());
    for (const Monster* monster : monsters) {
        EXPECT_GT(monster->GetNode().Position().x, -2);
        EXPECT_EQ(monster->state, RoleState::attack);
        // The state alone would not tell whom they strike; the cast shows that it is the gate's
        // bar and not the hero.
        EXPECT_TRUE(dynamic_cast<GuardBar*>(monster->attackTarget.Get()));
    }
}

TEST_F(MonsterTest, ABossPaysOnceAndCountsAsOneKill)
{
    MonsterConfigExcelItem row = Arena::Row("Washer");
    row.BoxProbability = 1;
    row.BoxAmountMax = 1;
    Monster& boss = Arena::Spawn(row, {5, 0});
    // A wave must be running for coins to count towards gamingCoins as well as the saved balance.
    Arena::Game().currentWave = 1;

    // Three endings in a row: a lethal blow, a blow to the dead, and a direct call of Dead. Pay
    // and the task count may follow from the first alone.
    boss.BeAttack(boss.health, 0, false);
    boss.BeAttack(1, 0, false);
    boss.Dead();
    AwaitEmptyField();

    EXPECT_EQ(CoinsEarned(), Worth(row));
    EXPECT_EQ(Arena::Game().gamingCoins, Worth(row));
    EXPECT_EQ(Arena::Asked("OnCoinsArrived"), 1);
    EXPECT_EQ(Arena::Asked("OnPackageArrived"), 0);
    EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::击杀x个敌人), 1);
}

TEST_F(MonsterTest, PushesMoveAllButTheUnshakable)
{
    MonsterConfigExcelItem row = Arena::Dummy();
    Monster& firm = Arena::Spawn(row, {8, 0});
    row.AntiRepel = 0;
    Monster& light = Arena::Spawn(row, {8, 5});

    for (Monster* monster : {&firm, &light}) {
        // Both start from x 0, away from their birthplace at 8, so a push of 2 must end at exactly
        // 2 and a return to the birthplace at 8.
        monster->GetNode().SetLocalX(0);
        monster->BeAttack(1, 2, false);
    }
    arena.Advance(0.5);
    EXPECT_EQ(firm.GetNode().Position().x, 0);
    EXPECT_EQ(light.GetNode().Position().x, 2);
    EXPECT_EQ(light.state, RoleState::move);

    // The argument is damage, not distance: the firm one stays at 0 but still loses 10, which with
    // the earlier 1 makes 11.
    firm.RepelToBornPosX(10);
    light.RepelToBornPosX(10);
    arena.Advance(0.5);
    EXPECT_EQ(firm.GetNode().Position().x, 0);
    EXPECT_EQ(light.GetNode().Position().x, 8);
    EXPECT_EQ(firm.maxHp() - firm.health, 11);
}

TEST_F(MonsterTest, OneKnockedOutOfItsDropCanBeShotAfterwards)
{
    Monster& monster = Arena::Spawn(Arena::Row("Bucket"), {3, 22});
    arena.Advance(0.45);
    ASSERT_TRUE(monster.Droping);

    // No damage, only a push, so that the monster survives and its fall is what gets disturbed.
    // The hero is armed afterwards to show that it can still become a target.
    monster.BeAttack(0, 0.5f, false);
    hero.attackRange = 13;
    EXPECT_TRUE(arena.TryAdvanceUntil([&] { return hero.attackTarget.Get() == &monster; }, 10));
}

TEST_F(MonsterTest, AnExplodingBombIgnoresHitsAndIsNotRaisedByItsLanding)
{
    Monster& bomb = Arena::Spawn(Arena::Row("Clock"), {3, 22});
    arena.Advance(0.4);
    // Killed while still in the air. The blow and the push that follow must leave its health full,
    // and the end of the fall must not change its state from dead.
    bomb.Dead();
    bomb.BeAttack(1, 1, false);
    bomb.RepelToBornPosX(1);
    EXPECT_EQ(bomb.health, bomb.maxHp());

    arena.Advance(0.2);
    EXPECT_EQ(bomb.state, RoleState::dead);
    AwaitEmptyField();
    EXPECT_EQ(CoinsEarned(), Worth(Arena::Row("Clock")));
    EXPECT_EQ(hero.health, hero.maxHp());
}

TEST_F(MonsterTest, TheGoldenToiletPaysForEveryBlowAndEscapesIfLeftAlone)
{
    const MonsterConfigExcelItem row = Arena::Row("GoldenToilet");
    Arena::Spawn(row, {7, 23});
    AwaitEmptyField();
    EXPECT_EQ(CoinsEarned(), 0);

    Monster& toilet = Arena::Spawn(row, {0, 23});
    arena.Advance(1);
    // Pay follows the damage dealt, even beyond its health: one blow of twice maxHp earns twice
    // the row's worth.
    toilet.BeAttack(2 * toilet.maxHp(), 0, false);
    AwaitEmptyField();
    EXPECT_EQ(CoinsEarned(), BigInt(2 * Worth(row)));
}

TEST_F(MonsterTest, TheyTurnToTheHeroWhoReplacesTheirTarget)
{
    Arena::Spawn(Arena::Row("Bucket"), {0, 0});
    arena.Advance(0.5);
    LocalData::SetMergeLevel(2);
    Arena::Game().ChangeHomePlayer();
    Hero& successor = Arena::TheHero();
    // The fixture disarmed the first hero, so the one who takes his place has to be disarmed too.
    successor.attackRange = 0;

    EXPECT_TRUE(arena.TryAdvanceUntil([&] { return successor.health < successor.maxHp(); }, 10));
    EXPECT_EQ(hero.health, hero.maxHp());
}

TEST_F(MonsterTest, ACopyReturnedInTheMiddleOfAHitStartsClean)
{
    Monster& first = Arena::Spawn(Arena::Row("Bucket"), {0, 0});
    first.BeAttack(first.health, 5, false);
    // One step lets the hit and its push begin, so that clearing the field cuts them off midway.
    arena.Step();
    Arena::ClearField();

    MonsterConfigExcelItem row = Arena::Dummy();
    row.Color = "FFFFFF";
    const Monster& second = Arena::Spawn(row, {3, 3});
    // The rest means something only if the pool hands back the same object; a new one would be
    // unmarked anyway.
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.GetNode().GetInChildren<RigRenderer>().Properties().fillPhase, 0);

    arena.Advance(1);
    EXPECT_EQ(second.state, RoleState::move);
    // The push of 5 from the earlier life must not go on after the respawn.
    EXPECT_EQ(second.GetNode().Position().x, 3);
    EXPECT_TRUE(second.Collider().IsRunning());
}

}
}
