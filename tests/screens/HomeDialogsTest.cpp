/*
 * Checks the dialogs reached from the home screen: settings, speed-up and tasks. The tests tap
 * controls as a player would, then compare shown texts, volumes and saved counters. Where a
 * setting must last, ComeBack() runs between the change and a second check. The task tests share a
 * fixture that puts a made-up task of ten merges into the list's first row, so target and reward
 * are known whatever the configured tasks say.
 */
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/util/NumberUtils.h"
#include "game/data/GameConstant.h"
#include "game/data/GlobalExcelData.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"
#include "screens/panels/TaskItem.h"
#include "support/Home.h"
#include "support/Video.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace support;

std::pair<float, float> EffectAndMusicVolumes()
{
    // Effects come first and music second, so (1, 0) means that the music alone is off.
    return {AudioManager::Instance().GetCategoryVolume("Effect"), AudioManager::Instance().GetCategoryVolume("Bgm")};
}

TEST(Settings, EachSwitchActsAtOnceAndOutlastsARestart)
{
    GameAtHome game;
    game.Tap("SettingsButton");
    game.TapWhenReady("Bgm/Switch");
    EXPECT_EQ(EffectAndMusicVolumes(), std::pair(1.0f, 0.0f));

    game.ComeBack();
    // Checked before the settings dialog is opened again, so the stored choice must take effect
    // without it.
    EXPECT_EQ(EffectAndMusicVolumes(), std::pair(1.0f, 0.0f));
    game.Tap("SettingsButton");
    // Music goes back on while effects go off. The pair ends up swapped, which shows that each
    // switch moves its own category and no other.
    game.TapWhenReady("Bgm/Switch");
    game.TapWhenReady("Effect/Switch");
    EXPECT_EQ(EffectAndMusicVolumes(), std::pair(0.0f, 1.0f));

    game.ComeBack();
    EXPECT_EQ(EffectAndMusicVolumes(), std::pair(0.0f, 1.0f));
}

TEST(Settings, ALanguageChangesEveryOpenTextAndIsRemembered)
{
    GameAtHome game{Save{}.Set("IsTimePackageUnlocked", 1).Set("TimePackageCount", 1)};
    // Joins texts from the open dialog and from the home screen behind it, so one comparison fails
    // if either keeps the old language.
    const auto texts = [] {
        return TextAt("SettingsPanel/Title") + TextAt("Language/Current") + TextAt("HomePanel/LevelText") +
               TextAt("TimePackage/Desc");
    };
    game.Tap("SettingsButton");
    game.TapWhenReady("Language/Left");
    EXPECT_EQ(texts(), "设置简体中文关卡 1可开启");

    game.ComeBack();
    game.Tap("SettingsButton");
    EXPECT_EQ(texts(), "设置简体中文关卡 1可开启");
    game.TapWhenReady("Language/Right");
    EXPECT_EQ(texts(), "SettingsEnglishLevel 1Open!");
}

TEST(SpeedUp, ShowsTheDoubledIncomeAndAddsToTheTimeLeft)
{
    GameAtHome game{Save{}.Hero(9).Board({9, 8}).Set("SpeedUpTime", 100)};
    const BigInt income = MergeManager::Instance().GetTotalCoinProfit();
    game.Tap("SpeedUpButton");
    EXPECT_EQ(TextAt("SpeedUpPanel/Origin"), NumberUtils::BigIntegerToShowString(income) + "/s");
    EXPECT_EQ(TextAt("SpeedUpPanel/Target"), NumberUtils::BigIntegerToShowString(income * 2) + "/s");

    WatchVideo(game, "SpeedUpPanel/VideoButton");

    // The reward is added to the 100 seconds already there and does not replace them. The margin
    // of 5 allows for time that runs while the video is watched.
    EXPECT_NEAR(LocalData::SpeedUpTime(), 100 + GameConstant::SpeedUpRewardTime, 5);
    EXPECT_FALSE(FindNode("SpeedUpPanel"));
}

// The list's first row, showing a task of ten merges.
class Tasks : public testing::Test {
protected:
    // Borrows the language id of a configured task, gives the task to the first row and only then
    // writes the merge counter. The half second lets the row redraw. It can be called again in one
    // test, since the panel is opened only when it is not there yet.
    void Show(RewardType reward, int amount, int merges)
    {
        task.LanguageId = GlobalExcelData::GetTaskConfig().front().LanguageId;
        task.Type = static_cast<int>(TaskType::合成x次角色);
        task.Count = 10;
        task.RewardType = static_cast<int>(reward);
        task.RewardCount = amount;
        if (!FindNode("TaskPanel"))
            game.Tap("TaskButton");
        Row().Get<TaskItem>().Init(task);
        LocalData::SetTaskProgressCountByType(TaskType::合成x次角色, merges);
        game.Advance(0.5);
    }

    static Node& Row() { return NodeAt("TaskPanel/Content").Child(0); }
    static int Merges() { return LocalData::GetTaskProgressCountByType(TaskType::合成x次角色); }

    // Declared before the game and so destroyed after it. A row that kept a reference to the task
    // would stay valid to the end.
    TaskConfigExcelItem task;
    // Eleven taken slots leave room for one more hero, which the hero reward test relies on.
    GameAtHome game{Save{}.Diamonds(0).Board(std::vector(11, 1))};
};

TEST_F(Tasks, WhatIsDoneTwiceOverIsClaimedTwice)
{
    // 23 merges cover the target of 10 twice: two claims pay 2 * 50 = 100 diamonds and leave 23 -
    // 20 = 3.
    Show(RewardType::钻石, 50, 23);
    EXPECT_EQ(NodeAt("TaskPanel/Content").ChildCount(), std::ssize(GlobalExcelData::GetTaskConfig()));
    EXPECT_EQ(TextAt("TaskPanel/Progress"), "23/10");

    game.Tap(Row().At("ReceiveButton"));
    game.Tap(Row().At("ReceiveButton"));
    game.Step();

    EXPECT_EQ(LocalData::DiamondCount(), 100);
    EXPECT_EQ(TextAt("TaskPanel/Progress"), "3/10");
    EXPECT_FALSE(Row().At("ReceiveButton").IsActive());
}

TEST_F(Tasks, TwoClicksBeforeTheRowRedrawsPayOnce)
{
    Show(RewardType::钻石, 50, 13);

    // Calls the button directly, with no frame in between, so the row cannot hide it after the
    // first click. The counter, down to 13 - 10 = 3, has to stop the second payment.
    Row().At("ReceiveButton").Get<Button>().OnPointerClick();
    Row().At("ReceiveButton").Get<Button>().OnPointerClick();

    EXPECT_EQ(LocalData::DiamondCount(), 50);
    EXPECT_EQ(Merges(), 3);
}

TEST_F(Tasks, CoinsArePaidWhetherCountedOrVague)
{
    // The counted reward pays its amount, 1234. The random one is held to at least four times the
    // coin base instead, although it is given the same amount.
    for (const auto& [kind, least] : {std::pair<RewardType, BigInt>{RewardType::金币, 1234},
                                      {RewardType::随机金币, RewardController::CoinBase() * 4}}) {
        Show(kind, 1234, 10);
        // Read after Show() has let time pass, so income from that half second does not count
        // towards the reward.
        const BigInt before = LocalData::CoinCount();
        game.Tap(Row().At("ReceiveButton"));
        EXPECT_GE(LocalData::CoinCount(), before + least);
    }
}

TEST_F(Tasks, AHeroWaitsForRoomOnTheBoard)
{
    Show(RewardType::角色, 2, 20);

    // 20 merges would allow two claims, but the first hero takes the last slot. The second tap
    // must then use up no merges, so 20 - 10 = 10 remain.
    game.Tap(Row().At("ReceiveButton"));
    game.Tap(Row().At("ReceiveButton"));

    EXPECT_EQ(LocalData::GetSlotItemLevels().back(), 2);
    EXPECT_EQ(Merges(), 10);
}

}
