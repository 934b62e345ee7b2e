/*
 * Checks how saved progress is written, read back and mended, and how the level table and damage
 * rolls behave. TestGame starts a game from a prepared Save; the tests change values through
 * LocalData or plant damaged text, then look at the stored Prefs, the events raised and the errors
 * logged. Reading is part of the mending, so a damaged value has to be read before its stored text
 * is compared.
 */
#include "engine/prefs/Prefs.h"
#include "framework/events/EventCenter.h"
#include "game/data/GameUtils.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"
#include "game/save/ABTestController.h"
#include "game/save/LocalData.h"
#include "support/Save.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::Save;
using support::TestGame;

TEST(SaveStore, ProgressSurvivesARestartAndOnlyAChangeRaisesItsEvent)
{
    TestGame game{{.firstSave = Save{}}};
    int changes = 0;
    EventCenter::AddListener(GameEvent::金币变化, {Lifetime::Forever(), [&] { ++changes; }});

    // 10 to the 40th is far beyond 64 bits, so it must be stored without loss. Setting it twice
    // may raise one event, since the second call changes nothing.
    LocalData::SetCoinCount(Power(10, 40));
    LocalData::SetCoinCount(Power(10, 40));
    LocalData::SetDiamondCount(0);
    LocalData::SetGameLevel(GameConstant::MaxGameLevel + 1);
    LocalData::SetLevelOpened(11);
    LocalData::SetLevelOpened(21);
    // Opened before, so the list must not gain a second 11.
    LocalData::SetLevelOpened(11);
    game.Restart();

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LocalData::CoinCount(), Power(10, 40));
    EXPECT_EQ(LocalData::DiamondCount(), 0);
    EXPECT_EQ(LocalData::GameLevel(), GameConstant::MaxGameLevel);
    EXPECT_EQ(Prefs::GetString("OpenedLevel"), "11,21");
    // The stored \"11,21\" contains the digit 1 but not level 1, so entries must be compared
    // whole.
    EXPECT_FALSE(LocalData::GetLevelOpened(1));
}

TEST(SaveStore, ADamagedTextIsMendedAndLoggedOnceAndAllElseIsKept)
{
    struct Case {
        std::string key;
        std::string damaged;
        std::string mended;
    };
    // Lists are mended entry by entry. In the slots x becomes 0, 99 is cut to 30, -1 is raised to
    // 0, and the list is filled up to 12 entries; among the opened levels the unreadable one is
    // dropped.
    const Case cases[] = {
        {"CoinCount", "-5", "0"},
        {"SlotItemLevels", "3,x,99,-1,2", "3,0,30,0,2,0,0,0,0,0,0,0"},
        {"OpenedLevel", "1,?,3", "1,3"},
        {"LastOnLineTime", "yesterday", "0"},
        {"LostRewardDatas", R"([{"type":5,"cou)", ""},
        {"LostRewardDatas", R"([{"type":1,"count":0,"coinShowString":"1.2zz"}])", ""},
        {"LostRewardDatas", R"([{"type":5,"count":2147483647,"coinShowString":""}])", ""},
    };

    for (const auto& [key, damaged, mended] : cases) {
        TestGame game{{.firstSave = Save{}.Diamonds(77).Set(key, damaged)}};
        // The second reading must find the mended text, so one error is logged and not two. The 77
        // diamonds show that the neighbouring values are left alone.
        for (int reading = 0; reading < 2; ++reading) {
            LocalData::CoinCount();
            LocalData::GetSlotItemLevels();
            LocalData::GetLevelOpened(1);
            LocalData::LastOnLineTime();
        }

        EXPECT_EQ(Prefs::GetString(key), mended);
        EXPECT_EQ(game.log.TakeErrors(damaged), 1) << key;
        EXPECT_EQ(LocalData::DiamondCount(), 77);
    }
}

TEST(SaveStore, LevelsOutsideTheirTablesBecomeTheNearestAndTheGameStarts)
{
    TestGame game{{.firstSave = Save{}.Level(9999).Hero(-3).Coins("12x")}};
    game.AdvanceUntil([] { return GameManager::Instance().state == GameState::合成; });

    EXPECT_EQ(GameManager::Instance().level, GameConstant::MaxGameLevel);
    EXPECT_EQ(GameManager::Instance().mergeLevel, 1);
    EXPECT_EQ(LocalData::CoinCount(), GameConstant::DefaultCoinCount);
    // One for each planted value: the level, the hero and the coins.
    EXPECT_EQ(game.log.TakeErrors("was damaged"), 3);
}

TEST(TestGroup, PicksTheLevelTableOnlyWhenThatIsLoadedAgain)
{
    const TestGame game{{.firstSave = Save{}.Group("A")}};
    const LevelConfigExcelItem& normal = *GlobalExcelData::GetLevelConfig(30);

    LocalData::SetABTestGroup("B");
    ABTestController::InitGroup();

    // The same address shows that the new group leaves the loaded table in place until a reload is
    // asked for with true.
    EXPECT_EQ(GlobalExcelData::GetLevelConfig(30), &normal);
    EXPECT_GT(GlobalExcelData::GetLevelConfig(30, true)->HpBase, normal.HpBase);
}

TEST(DamageRoll, StaysWithinItsSpreadAndACriticalHitIsHalfAsMuchAgain)
{
    const TestGame game;
    for (int roll = 0; roll < 1000; ++roll) {
        EXPECT_NEAR(GameUtils::GetRealDamage(100, 0), 100, 5);
        // From 95 to 105, half as much again is 142.5 to 157.5, which rounds up to 143 to 158:
        // 150.5 with 7.5 either way.
        EXPECT_NEAR(GameUtils::GetRealDamage(100, 2), 150.5, 7.5);
    }
}

}
}
