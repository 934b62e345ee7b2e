/*
 * Plays levels to a win or a loss and checks what the result screens save, pay, report and let the
 * player tap. Win and Lose lead from the home screen to the result; a test then takes a card or
 * skips, which leads home again. Rewards are measured as balances before and after, and reports
 * are read from the events sent. Tests that need a lack of ads set that before the level is won.
 */
#include "game/battle/Hero.h"
#include "game/save/LocalData.h"
#include "support/Ads.h"
#include "support/Ear.h"
#include "support/Economy.h"
#include "support/Level.h"
#include "support/SentEvents.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;

void Win(TestGame& game)
{
    // The plan has to be in place before the level starts.
    PlanLevel({});
    StartLevel(game);
    WinLevel(game);
}

void Lose(TestGame& game)
{
    StartLevel(game);
    // The hero is lost only once a wave is there, so the loss happens in a running battle.
    AwaitWave(game);
    LoseLevel(game);
}

std::string ReportedReward()
{
    // Reads the newest event of this name, so it is to be called after the result screen has been
    // left, when the reward has been reported.
    return *SentEvents::Last("activity_reward")["activity_param3"].AsString();
}

TEST(WinScreen, EachRewardIsPaidAfterItsVideoAndLeadsHome)
{
    const struct {
        const char* card;
        const char* reportedAs;
        // A plain function pointer is enough, as the lambdas capture nothing. They turn int counts
        // into BigInt, so that all three balances can be compared alike.
        BigInt (*owned)();
        int atLeast;
    } cases[] = {
        {"WinPanel/Props/Card", "随机道具", [] { return BigInt(PropsOwned()); }, 3},
        {"WinPanel/Diamonds/Card", "钻石", [] { return BigInt(LocalData::DiamondCount()); }, 500},
        {"WinPanel/Coins/Card", "金币", LocalData::CoinCount, 8},
    };
    for (const auto& [card, reportedAs, owned, atLeast] : cases) {
        GameAtHome game{Save{}.Level(6)};
        Win(game);
        game.Advance(3);
        // Taken after three seconds on the win screen, so that anything credited until then is not
        // mistaken for the card's reward.
        const BigInt before = owned();
        EXPECT_EQ(TextAt("WinPanel/Diamonds/Amount"), fmt::format("x{}", GameConstant::DiamondCountByAds));

        game.Tap(card);
        // The longer wait leaves room for the video between the card and the reward dialog.
        game.TapWhenReady("RewardPanel/ReceiveButton", 30);

        EXPECT_GE(owned() - before, atLeast) << card;
        EXPECT_FALSE(FindNode("WinPanel"));
        EXPECT_EQ(TextAt("HomePanel/LevelText"), "Level 7");
        EXPECT_EQ(ReportedReward(), reportedAs);
        EXPECT_EQ(SentEvents::Named("video_show").size(), 3u);
    }
}

TEST(WinScreen, SavesTheLevelAtOnceAndCanBeSkippedAfterASecondEvenWithoutAds)
{
    GameAtHome game{Save{}.Level(6).Diamonds(0)};
    Ads().isEmpty = true;
    Win(game);
    // The next level is saved while the screen still shows the one just won, so quitting here
    // loses nothing.
    EXPECT_EQ(LocalData::GameLevel(), 7);
    EXPECT_EQ(TextAt("WinPanel/LevelText"), "Level 6");
    game.Advance(0.9);
    EXPECT_FALSE(FindNode("WinPanel/SkipButton"));

    // Without an ad the card pays nothing, and trying it must not block the way out.
    game.TapWhenReady("WinPanel/Diamonds/Card");
    game.TapWhenReady("WinPanel/SkipButton", 0.5);

    EXPECT_EQ(Flow().state, GameState::合成);
    EXPECT_EQ(LocalData::DiamondCount(), 0);
    EXPECT_EQ(ReportedReward(), "无");
}

TEST(WinScreen, StaysBehindADialogThatWasOpenBeforeIt)
{
    GameAtHome game{Save{}.Level(6)};
    PlanLevel({});
    StartLevel(game);
    AwaitWave(game);
    game.Tap("CoinRoot/PlusButton");
    WinLevel(game);

    game.TapWhenReady("RewardPanel/CloseButton");
    // The win screen has come up beneath the first dialog, and once that is closed it covers the
    // bar.
    EXPECT_FALSE(game.CanTap("CoinRoot/PlusButton"));
    game.TapWhenReady("WinPanel/SkipButton");
}

TEST(WinScreen, TheLastLevelIsCelebratedOnce)
{
    GameAtHome game;
    LocalData::SetGameLevel(GameConstant::MaxGameLevel);
    // Going home makes the flow take up the level that was just written to the save.
    Flow().GoToHome();
    Ads().isEmpty = true;

    Win(game);
    game.TapWhenReady("WinPanel/SkipButton");
    game.TapWhenReady("LevelLimitPanel/CloseButton");

    // The level stays at its maximum, so this win meets the same condition as the first, and only
    // the notice already given keeps it from returning.
    Win(game);
    game.TapWhenReady("WinPanel/SkipButton");
    EXPECT_FALSE(FindNode("LevelLimitPanel"));
    EXPECT_EQ(Flow().level, GameConstant::MaxGameLevel);
}

// At 16 frames a second the countdown lands exactly on 0.
TEST(FailScreen, CountsDownAndThenOnlyLeadsHomeWithAHurtHero)
{
    GameAtHome game{Save{}.Level(2).Hero(2), {.frameRate = 16}};
    // The ear has to listen before the loss, or it would miss the first sounds.
    const Ear ear;
    Lose(game);
    game.Advance(3.5);
    EXPECT_EQ(TextAt("FailPanel/CountDown"), "0");
    EXPECT_FALSE(FindNode("FailPanel/SkipButton"));
    game.Advance(2);
    EXPECT_FALSE(FindNode("FailPanel/ReviveButton"));
    EXPECT_EQ(ear.Heard("倒计时"), 4);
    EXPECT_EQ(ear.Heard("失败界面"), 1);

    game.Tap("FailPanel/SkipButton");

    EXPECT_EQ(TextAt("HomePanel/LevelText"), "Level 2");
    // A hero with 100 points would come home with about 30; the tolerance leaves room for one
    // point.
    EXPECT_NEAR(Flow().player->health, 0.3 * Flow().player->maxHp(), 1.01);
    EXPECT_EQ(SentEvents::Named("game_fail").size(), 1u);
}

TEST(ResultScreens, SkipsAskForInterstitialsAtTheGroupsPace)
{
    // From level 2 on: a win, a win, a loss, a win, a loss.
    for (const auto& [group, expected] : {std::pair{"A", "-x-x-"}, {"B", "-x-x-"}, {"C", "-xxxx"}}) {
        GameAtHome game{Save{}.Level(2).Hero(6).Group(group)};
        std::string shown;
        for (const bool wins : {true, true, false, true, false}) {
            wins ? Win(game) : Lose(game);
            game.TapWhenReady("SkipButton");
            // An ad has one second to appear. With the results in this order, groups A and B show
            // one at the second and fourth skip, and group C at each skip but the first.
            const bool hasAd = game.TryAdvanceUntil(IsAdShowing, 1);
            shown += hasAd ? 'x' : '-';
            if (hasAd)
                CloseInterstitial(game);
        }
        EXPECT_EQ(shown, expected) << group;
    }
}

}
