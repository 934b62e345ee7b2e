/*
 * Follows the timed package from its arrival to its opening, free once the countdown has ended or
 * for a video before that. Packages prepares a save with a given stock and countdown, while the
 * first test lets packages arrive through ScreenPort. The tests then open them at the widget and
 * compare the stock, the countdown and the reward dialog.
 */
#include "screens/hud/TimePackage.h"

#include "game/Ports.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"
#include "screens/panels/RewardItem.h"
#include "sdk/startup/GameConfig.h"
#include "support/Ads.h"
#include "support/Home.h"
#include "support/Level.h"
#include "support/Video.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace support;

// The open time is the number of seconds still to go, not a moment on the clock, so time spent
// away does not shorten it.
Save Packages(int count, int secondsLeft)
{
    return Save{}
        .Set("IsTimePackageUnlocked", 1)
        .Set("TimePackageCount", count)
        .Set("TimePackageOpenTime", secondsLeft);
}

TEST(TimePackage, AppearsWithTheFirstAndCountsOnlyTheTimePlayed)
{
    GameAtHome game;
    EXPECT_FALSE(FindNode("TimePackage/ItemRoot"));

    Service<ScreenPort>().OnPackageArrived();
    EXPECT_EQ(TextAt("TimePackage/Desc"), "10:00");
    game.Advance(61);
    // The second package adds to the stock but does not restart the countdown: 10:00 less 61
    // seconds is 08:59.
    Service<ScreenPort>().OnPackageArrived();
    EXPECT_EQ(TextAt("TimePackage/Desc"), "08:59");
    EXPECT_TRUE(FindNode("TimePackage/AdIcon"));

    game.Restart(3600);
    game.Step();
    EXPECT_EQ(TextAt("TimePackage/Count"), "2");
    EXPECT_EQ(TextAt("TimePackage/Desc"), "08:58");
}

TEST(TimePackage, OpensForFreeWhenReadyAndForAVideoBefore)
{
    GameAtHome game{Packages(2, 20)};
    game.AdvanceUntil([] { return !FindNode("TimePackage/AdIcon"); });
    EXPECT_EQ(TextAt("TimePackage/Desc"), Localization::Translate(Terms::PackageReady));

    game.Tap("TimePackage/ItemRoot");
    EXPECT_EQ(NodeAt("RewardPanel").AllInChildren<RewardItem>().size(), 3);
    EXPECT_EQ(TimePackage::Count(), 1);
    // Opening one starts the next countdown at 600; a frame may already have gone by.
    EXPECT_GE(TimePackage::OpenTime(), 599);
    game.TapWhenReady("RewardPanel/ReceiveButton");

    game.Tap("TimePackage/ItemRoot");
    // A video that is skipped must not cost the package.
    SkipVideo(game);
    game.Advance(1);
    EXPECT_EQ(TimePackage::Count(), 1);

    WatchVideo(game, "TimePackage/ItemRoot");
    game.TapWhenReady("RewardPanel/ReceiveButton");
    EXPECT_EQ(TextAt("TimePackage/Count"), "0");
    EXPECT_FALSE(FindNode("TimePackage/Desc"));

    game.Tap("TimePackage/ItemRoot");
    game.Advance(3);
    EXPECT_FALSE(FindNode("RewardPanel"));
    // With no package left the countdown rests at its full length, even after three seconds of
    // play.
    EXPECT_EQ(TimePackage::OpenTime(), 600);
}

TEST(TimePackage, ItsDialogOutlastsTheEndOfALevel)
{
    GameAtHome game{Packages(1, 0)};
    PlanLevel({});
    StartLevel(game);
    game.TapWhenReady("TimePackage/ItemRoot");
    WinLevel(game);

    const BigInt coins = LocalData::CoinCount();
    game.Tap("RewardPanel/ReceiveButton");

    EXPECT_GT(LocalData::CoinCount(), coins + RewardController::CoinBase());
    game.TapWhenReady("WinPanel/SkipButton");
}

TEST(TimePackage, TheLastOneIsNotOpenedTwice)
{
    GameAtHome game{Packages(1, 300)};
    game.Advance(3);
    GameConfig::Instance().haveAd = false; // Then every request is granted, a frame later.

    TimePackage::Instance().OnClickPackage();
    // Both clicks come while the package is still there, and both videos are granted later. The
    // second grant must find the stock at 0 and open nothing.
    TimePackage::Instance().OnClickPackage();
    game.TapWhenReady("RewardPanel/ReceiveButton");
    game.Step();

    EXPECT_FALSE(FindNode("RewardPanel"));
    EXPECT_EQ(TimePackage::Count(), 0);
}

}
