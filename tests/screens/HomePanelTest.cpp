/*
 * Checks the loading screen and the home screen behind it: income, pay for time away, dialogs,
 * crates and red points. Most tests build a game from a prepared save, change saved data or the
 * game manager directly, let time pass and read the screen. Exact times matter, because income
 * comes in whole seconds and offline pay depends on the stored time of the last income. The
 * loading test uses a plain TestGame, as it has to watch the stage before home is reached.
 */
#include "screens/panels/HomePanel.h"

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/util/TimeUtils.h"
#include "game/flow/GameManager.h"
#include "game/items/AirDrop.h"
#include "game/save/LocalData.h"
#include "sdk/config/SDKLocalData.h"
#include "support/Economy.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace support;

HomePanel& Home()
{
    // Looks the panel up on each call, so no reference is kept across a home screen that was
    // closed and opened again.
    return NodeAt("HomePanel").Get<HomePanel>();
}

// As when a level ends, that long after the board's last income.
void ShowHomeAfter(int seconds)
{
    // The time is stored as text in seconds. A negative argument puts it in the future, as if the
    // clock had been set back.
    LocalData::SetLastOnLineTime(std::to_string(std::stoll(TimeUtils::GetUTCTime()) - seconds));
    GameManager::Instance().GoToHome();
}

TEST(LoadingScreen, AppliesTheSoundSettingsAndKeepsAllTapsUntilItsBarIsFull)
{
    TestGame game{{.frameRate = 32, .firstSave = Save{}}}; // Its frames add up to exactly two seconds.
    // Saved before the restart, so the loading screen has to pick the setting up itself.
    LocalData::SetIsBgmEnable(false);
    game.Restart();

    // 32 frames at 32 a second are one second, half of the bar's two, hence a fill of 0.5.
    game.Step(32);
    EXPECT_FLOAT_EQ(NodeAt("LoadingPanel/Fill").Get<Image>().FillAmount(), 0.5f);
    EXPECT_FALSE(game.CanTap("CoinRoot/PlusButton"));
    EXPECT_EQ(AudioManager::Instance().GetCategoryVolume("Bgm"), 0);
    EXPECT_EQ(AudioManager::Instance().GetCategoryVolume("Effect"), 1);

    game.Step(32);
    EXPECT_FALSE(FindNode("LoadingPanel"));
    EXPECT_TRUE(game.CanTap("CoinRoot/PlusButton"));
    EXPECT_EQ(TextAt("LevelText"), "Level 1");
}

TEST(HomeScreen, TheBoardEarnsEverySecondAndDoubleWhileASpeedUpRuns)
{
    GameAtHome game{Save{}.Level(60).Coins("0").Board({1, 3})}; // No home monster dies there, to drop a coin.
    const int income = Profit(1) + Profit(3);
    // Two and a half seconds hold two whole payments, and the half keeps the checks away from the
    // moment a payment falls due.
    game.Advance(2.5);
    EXPECT_EQ(TextAt("CoinRoot/Count"), Shown(2 * income));
    EXPECT_TRUE(FindNode("SpeedUpButton/RedPoint"));

    // One second later 71 are left, shown as "1:11".
    LocalData::SetSpeedUpTime(72);
    game.Advance(1);
    EXPECT_EQ(TextAt("CoinRoot/Profit"), Shown(2 * income) + "/s");
    EXPECT_EQ(TextAt("SpeedUpButton/Desc"), "1:11");
    EXPECT_FALSE(FindNode("SpeedUpButton/RedPoint"));

    // 74.5 seconds have now run, which makes 74 payments: 2 single, 71 double and 1 single, or 145
    // times the income.
    game.Advance(71);
    EXPECT_EQ(LocalData::CoinCount(), (2 + 71 * 2 + 1) * income); // The last second pays single.
    EXPECT_EQ(TextAt("CoinRoot/Profit"), Shown(income) + "/s");
    EXPECT_EQ(TextAt("SpeedUpButton/Desc"), "SpeedUp");
    EXPECT_TRUE(FindNode("SpeedUpButton/RedPoint"));

    // No frame runs between the change and the check, so the text must follow the language at
    // once.
    Localization::SetCurrentLanguage(Localization::Languages().back());
    EXPECT_EQ(TextAt("SpeedUpButton/Desc"), "加速");
}

TEST(HomeScreen, TimeAwayIsPaidFromTenMinutesOnAndForAnHourAtMost)
{
    // A clock set back and 599 seconds pay nothing, 600 seconds are paid in full, and a whole day
    // is cut to 3600.
    for (const auto& [seconds, paidFor] : {std::pair{-5000, 0}, {599, 0}, {600, 600}, {86'400, 3600}}) {
        SCOPED_TRACE(seconds);
        GameAtHome game{Save{}.Coins("0").Board({1, 3})};

        ShowHomeAfter(seconds);

        ASSERT_EQ(FindNode("RewardPanel") != nullptr, paidFor > 0);
        if (paidFor > 0)
            game.TapWhenReady("ReceiveButton");
        EXPECT_EQ(LocalData::CoinCount(), AsShown(paidFor * (Profit(1) + Profit(3))));
    }
}

TEST(HomeScreen, OfflineEarningsArePaidOnceWheneverTheGameStops)
{
    for (const bool isClaimed : {false, true}) {
        GameAtHome game{Save{}.Board({1, 3})};
        game.Advance(1.5);
        // Drops what the first second and a half earned, so the final balance is offline pay
        // alone.
        LocalData::SetCoinCount(0);

        game.ComeBack(86'400);
        if (isClaimed)
            game.TapWhenReady("ReceiveButton");
        // Two further returns must neither show the dialog again nor pay again. Unclaimed pay has
        // to arrive too, so both rounds end with the same 3600 seconds of income.
        game.ComeBack();
        game.ComeBack();

        EXPECT_FALSE(FindNode("RewardPanel"));
        EXPECT_EQ(LocalData::CoinCount(), AsShown(3600 * (Profit(1) + Profit(3)))) << isClaimed;
    }
}

TEST(HomeScreen, TheRatingPromptWaitsForTheOfflineDialog)
{
    GameAtHome game{Save{}.Level(8)};
    SDKLocalData::SetIsPraised(false);
    SDKLocalData::SetIsNatureUser(false);

    // Ten minutes away is just enough for the offline dialog, so both dialogs are due at the same
    // time and their order can be seen.
    ShowHomeAfter(600);
    EXPECT_FALSE(FindNode("AndroidPraisePanel"));
    game.TapWhenReady("ReceiveButton");
    EXPECT_TRUE(FindNode("AndroidPraisePanel"));
}

TEST(HomeScreen, EachButtonOpensItsDialog)
{
    for (const auto& [button, dialog] : {std::pair{"ShopButton", "ShopPanel"},
                                         {"SpeedUpButton", "SpeedUpPanel"},
                                         {"TaskButton", "TaskPanel"},
                                         {"SettingsButton", "SettingsPanel"},
                                         {"StartButton", "LowLevelPanel"}}) {
        // A fresh game for each pair, so no dialog from the round before lies over the next
        // button.
        GameAtHome game{Save{}.Level(5).Hero(4), {.screenHeight = 1440}};
        game.Tap("LevelText");
        EXPECT_FALSE(FindNode("GMPanel"));

        game.Tap(button);
        EXPECT_TRUE(FindNode(dialog)) << button;
    }
}

TEST(HomeScreen, WhileItSlidesOutItTakesNoTapAndStartsNoSecondLevel)
{
    GameAtHome game{Save{}.Level(6)};

    game.Tap("StartButton");
    // The state changes at once although the panel is still there, sliding out. The next checks
    // use that interval.
    EXPECT_EQ(GameManager::Instance().state, GameState::战斗);
    EXPECT_FALSE(FindNode("CoinRoot/Profit"));
    for (const Node* control : game.TappableControls())
        EXPECT_FALSE(control->IsWithin(NodeAt("HomePanel"))) << control->Path();
    // Goes round the tap check and asks for a second start directly. The count of levels entered
    // must still be 1 at the end.
    Home().StartGame();

    game.Advance(0.6);
    EXPECT_FALSE(FindNode("HomePanel"));
    EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::进入x次关卡), 1);
}

TEST(HomeScreen, CratesComeFromLevelFourAndASmallOneFollowsABigOne)
{
    const auto crates = [] { return Home().airDropRoot->ChildCount(); };
    GameAtHome game{Save{}.Level(3).Hero(4)};
    // With the probability at its maximum, level 3 is the one thing left to hold the crates back.
    GameManager::Instance().airDropProbability = GameConstant::MaxAirDropProbability;
    ShowHomeAfter(0);
    EXPECT_EQ(crates(), 0);

    LocalData::SetGameLevel(4);
    ShowHomeAfter(0);
    ASSERT_TRUE(Home().airDropRoot->FindInChildren<BigAirDrop>());

    // Empties the root and restarts the wait, so the next crate can come only from the timer.
    Home().airDropRoot->GetInChildren<BigAirDrop>().Recycle();
    Home().SetTimeOutCheckAirDrop();
    // One second short of the refresh time nothing may be there. Two seconds more carry the clock
    // past it.
    game.Advance(GameConstant::AirDropRefreshTime - 1);
    EXPECT_EQ(crates(), 0);
    game.Advance(2);
    EXPECT_TRUE(Home().airDropRoot->FindInChildren<SmallAirDrop>());
    // The probability, set to its maximum above, must have dropped back to 1 by now.
    EXPECT_EQ(GameManager::Instance().airDropProbability, 1);

    game.Tap("StartButton");
    EXPECT_EQ(crates(), 0);
}

TEST(HomeScreen, TheTaskButtonLightsWhenATaskIsDone)
{
    GameAtHome game;
    const int target = std::ranges::find(GlobalExcelData::GetTaskConfig(), static_cast<int>(TaskType::合成x次角色),
                                         &TaskConfigExcelItem::Type)
                           ->Count;
    // One short, exactly enough, then none: the red point must also go out again once the task is
    // no longer done.
    for (const int merges : {target - 1, target, 0}) {
        LocalData::SetTaskProgressCountByType(TaskType::合成x次角色, merges);
        game.Advance(1.1);
        EXPECT_EQ(FindNode("TaskButton/RedPoint") != nullptr, merges == target) << merges;
    }
}

}
}
