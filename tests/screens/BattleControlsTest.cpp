/*
 * Tests the controls of a battle: the shoot button with its energy, the four props with their
 * locks, cool-downs and effects, and the bubbles that offer a prop when it would help. Most tests
 * use QuietBattle, which starts a level and clears the field, so that a test alone decides which
 * monsters stand where. The save from Stocked holds two of each prop, so one use shows as a count
 * of 1.
 */
#include "framework/audio/AudioManager.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/save/LocalData.h"
#include "support/Arena.h"
#include "support/Level.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;

Save Stocked(int level)
{
    Save save = Save{}.Level(level).Hero(level);
    for (const PropType type : {PropType::炸弹, PropType::医疗包, PropType::能量电池, PropType::击退波})
        save.Props(type, 2);
    return save;
}

// In a wave that goes on and on, with a field that holds only what is put there.
class QuietBattle : public GameAtHome {
public:
    explicit QuietBattle(const Save& save = Stocked(4), GameOptions gameOptions = {})
        : GameAtHome(save, std::move(gameOptions))
    {
        // The order matters: the plan must be in place before the level starts, and the first
        // monsters must have come before they can be slain.
        PlanLevel({.waves = {{2, 1000}, {}}});
        StartLevel(*this);
        AwaitWave(*this);
        Step(2);
        SlayMonsters();
    }
};

TEST(ShootButton, SpeedsUpOnlyWhileUnlockedHeldAndCharged)
{
    GameAtHome game{Stocked(4)};
    PlanLevel({.waves = {{2, 6}, {}}});
    StartLevel(game);
    game.Advance(1);
    game.Press("GamePanel/ShootButton");
    // Between the start of the level and its first wave the button does not take the press.
    EXPECT_FALSE(Flow().shootButtonTouchDown);
    game.Release();

    AwaitWave(game);
    game.Press("GamePanel/ShootButton");
    EXPECT_TRUE(Flow().isAttackSpeedUp());
    // Held this long, the energy runs out, and the speed-up ends though the finger is still down.
    game.Advance(4.1);
    EXPECT_FALSE(Flow().isAttackSpeedUp());
    EXPECT_TRUE(FindNode("EnergyTip"));

    // Slays again at each check, since the wave keeps sending monsters until it is used up.
    game.AdvanceUntil([] {
        SlayMonsters();
        return Flow().currentWave == 2;
    });
    game.Step(2);
    // The finger was not lifted after the second press. The new wave itself must drop the touch
    // and clear both effects.
    EXPECT_FALSE(Flow().shootButtonTouchDown);
    EXPECT_FALSE(FindNode("PressEffect"));
    EXPECT_FALSE(FindNode("EnergyTip"));
}

TEST(ShootButton, AHandRemindsAfterThreeIdleSecondsOnceTheStepIsDone)
{
    // The same wait with the tutorial step open and done: the hand may come only in the second
    // case.
    for (const int isStepDone : {0, 1}) {
        QuietBattle game{Stocked(4).Set("ShootButtonGuider", isStepDone)};
        game.Advance(2.8);
        EXPECT_FALSE(FindNode("Reminder/GuideHand"));
        // 3.8 seconds in all, past the three that the reminder waits.
        game.Advance(1);
        EXPECT_EQ(FindNode("Reminder/GuideHand/Image1") != nullptr, isStepDone == 1);

        game.Tap("GamePanel/ShootButton");
        EXPECT_FALSE(FindNode("Reminder/GuideHand"));
    }
}

TEST(Props, AreLockedUntilTheirLevel)
{
    QuietBattle game{Stocked(2)};

    EXPECT_TRUE(game.CanTap("GamePanel/Prop2"));
    // Tapped by position, to show that a touch on the locked button spends nothing.
    game.TapAt(NodeAt("GamePanel/Prop3").Position());
    EXPECT_EQ(LocalData::GetPropCount(PropType::能量电池), 2);
    EXPECT_EQ(TextAt("Prop3/CDMask"), "Level 3");
}

// Sixteenths of a second add up exactly, so both the cool-down and the battery land on 0.
TEST(Props, TheBatteryFreezesEnergyAndCoolsDown)
{
    QuietBattle game{Stocked(4), {.frameRate = 16}};
    const Vec2 button = NodeAt("GamePanel/Prop3").Position();
    game.TapAt(button);
    // Falls into the cool-down, so the count stays at 1 instead of going to 0.
    game.TapAt(button);
    EXPECT_EQ(TextAt("Prop3/CountText"), "x1");
    EXPECT_EQ(TextAt("Prop3/CDMask"), "4.8s");

    game.Press("GamePanel/ShootButton");
    // Without the battery 4.1 seconds of holding use up the energy, as the first test shows. Here
    // it is still full after five.
    game.Advance(5);
    EXPECT_FALSE(FindNode("Prop3/CDMask"));
    EXPECT_EQ(Flow().energy, GameConstant::MaxEnergy);

    // The button is still held, so the energy falls as soon as the battery has run out.
    game.Advance(3.5);
    EXPECT_LT(Flow().energy, GameConstant::MaxEnergy);
    EXPECT_FALSE(FindNode("BatteryEffect"));
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(AudioName::能量电池));
}

TEST(Props, TheBombHitsTwiceWhereItsZonesOverlap)
{
    QuietBattle game;
    // His shots would add to the damage that is measured.
    Flow().player->SetEnabled(false);
    std::vector<std::tuple<Monster*, int, int>> targets;
    // Places across the field with the number of blasts that reach each. Those at -0.5 and 4.5 lie
    // in two zones and lose twice HpBase, their neighbours once.
    for (const auto& [x, blasts] : {std::pair{-1.0f, 1}, {-0.5f, 2}, {0.0f, 1}, {4.5f, 2}, {5.0f, 1}}) {
        Monster& monster = Arena::Spawn(Arena::Dummy(), {x, 7});
        targets.emplace_back(&monster, monster.health, blasts);
    }

    game.Tap("GamePanel/Prop1");
    game.Advance(1);

    for (const auto& [monster, health, blasts] : targets)
        EXPECT_EQ(health - monster->health, blasts * Flow().levelConfig->HpBase);
}

TEST(Props, TheRepelWaveThrowsMonstersBack)
{
    QuietBattle game;
    Flow().player->SetEnabled(false);
    const Node& monster = Flow().SpawnMonster("Bucket", SpawnPoint::Parse("1,1,0")).GetNode();
    // Lets it walk in far enough that the throw, from below 3 to beyond 9, cannot be taken for its
    // own walk.
    game.AdvanceUntil([&] { return monster.Position().x < 3; });

    game.Tap("GamePanel/Prop4");

    game.AdvanceUntil([&] { return monster.Position().x > 9; }, 2);
}

TEST(Props, AnEmptyButtonOpensTheShopAndFollowsTheCount)
{
    QuietBattle game{Stocked(4).Props(PropType::炸弹, 0)};

    game.Tap("GamePanel/Prop1");
    EXPECT_TRUE(FindNode("ShopPanel"));
    EXPECT_EQ(TextAt("Prop1/CountText"), "x0");

    LocalData::AddPropCount(PropType::炸弹, 3);
    // Read without another frame: the label follows the count at once, even with the shop open.
    EXPECT_EQ(TextAt("Prop1/CountText"), "x3");
}

TEST(Bubbles, ACrowdHintsAtTheBombOnceAWave)
{
    QuietBattle game;
    // Just as many as the hint needs, all on one spot.
    for (int count = 0; count < GameConstant::TipBombMonsterCount; ++count)
        Arena::Spawn(Arena::Dummy(), {7, 3});
    game.Advance(0.5);

    TapBubble(game, "BombTip");
    EXPECT_EQ(LocalData::GetPropCount(PropType::炸弹), 1);
    EXPECT_TRUE(FindNode("Prop1/CDMask"));

    // Still the same wave, so the hint must not come a second time.
    game.Advance(6);
    EXPECT_FALSE(FindNode("BombTip"));
}

TEST(Bubbles, LowHealthHintsAtTheBagWhichHealsInFiveSeconds)
{
    QuietBattle game;
    Hero& hero = *Flow().player;
    // Takes all but one point, low enough for the hint without killing him.
    hero.BeAttack(hero.health - 1);
    game.Advance(0.5);

    TapBubble(game, "HealTip");
    EXPECT_TRUE(FindNode("Prop2/CDMask"));
    game.Advance(2.8);
    // 2.8 of the five seconds should have restored a little over half. The margin of 7 allows for
    // frames and the time the tap takes.
    EXPECT_NEAR(hero.health, hero.maxHp() / 2.0, 7);
    game.Advance(2.6);
    EXPECT_EQ(hero.health, hero.maxHp());
    EXPECT_FALSE(FindNode("HealEffect"));
}

TEST(Bubbles, AtHomeTheBagWorksEvenBeforeItsButtonIsUnlocked)
{
    // The health comes from the save, as there is no fight at home that could lower it.
    GameAtHome game{Stocked(1).Set("PlayerHealth", 1)};
    game.Advance(0.5);

    TapBubble(game, "HealTip");
    game.Advance(6);

    EXPECT_EQ(LocalData::GetPropCount(PropType::医疗包), 1);
    EXPECT_EQ(Flow().player->health, Flow().player->maxHp());
}

}
