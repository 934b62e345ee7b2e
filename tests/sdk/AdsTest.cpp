/*
 * Plays rewarded videos, interstitials and banners through AdsController against the simulated
 * network, and checks what the player, the save and the analytics see of them. A flow asks for an
 * ad, lets game time pass or closes the card, then waits until the controller no longer counts an
 * ad as playing before it looks at rewards and counters. That wait matters because the card can be
 * gone before the news of its end has reached the controller. The rules further down need just one
 * thread mode.
 */
#include "support/Ads.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/Toast.h"
#include "game/save/LocalData.h"
#include "sdk/ads/AdsController.h"
#include "sdk/ads/AdsTpPlatform.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/startup/GameConfig.h"
#include "support/Home.h"
#include "support/SentEvents.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace sdk;
using namespace support;
using Names = std::vector<std::string>;

std::size_t ToastCount()
{
    return Scene::Current().FindAll<Toast>().size();
}

// Every flow runs twice: with the network's notices inside the frame, and from a thread of their own as in play.
class AdFlow : public testing::TestWithParam<bool> {
protected:
    AdFlow() { game.Advance(2); }

    void AskForVideo()
    {
        // The lifetime never ends, so a reward that arrives late, even after a restart of the
        // game, would still be counted in the fixture.
        AdsController::PlayRewardAd({Lifetime::Forever(), [this] { ++rewards; }}, "复活");
    }

    // The frames outrun the other thread, so they give way to it.
    void Await(const std::function<bool()>& condition)
    {
        // The condition is looked at once a frame. With the network on its own thread each look
        // first sleeps 2 ms of real time; in the other mode the sleep is zero.
        game.AdvanceUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(GetParam() ? 2 : 0));
            return condition();
        });
    }

    void AwaitRest()
    {
        Await([] { return !AdsController::GetIsPlayingRewardAdOrInsertAd(); });
    }

    // The thread mode is chosen before the launch, so the network has it from its first notice on.
    GameAtHome game{Save{}.Level(2), {.beforeLaunch = [] { Ads().hasOwnThread = GetParam(); }}};
    int rewards = 0;
};

INSTANTIATE_TEST_SUITE_P(Ads, AdFlow, testing::Bool(),
                         [](const auto& flow) { return flow.param ? "OwnThread" : "InFrame"; });

TEST_P(AdFlow, AVideoPausesAndCoversTheGameForFiveSecondsAndPaysOnce)
{
    const double pausedAt = Time::Now();
    AskForVideo();
    // The second request comes while the first is still under way. It must leave no trace: one
    // reward and a single video_click are expected below.
    AskForVideo();
    game.Advance(4.9);
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_EQ(Finger::TappableControls(), std::vector{&NodeAt("VideoCard/CloseAd")});
    EXPECT_EQ(rewards, 0);

    // 4.9 and 0.2 make 5.1 seconds, just past the five that the video lasts, and nobody has tapped
    // its close button.
    game.Advance(0.2);
    EXPECT_FALSE(IsAdShowing());
    AwaitRest();

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
    EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::观看x次广告), 1);
    // video_fail closes the list even after a success, so it can't be read as a sign that the
    // reward was withheld.
    EXPECT_EQ(SentEvents::Names("video_"), (Names{"video_click", "video_play", "video_success", "video_fail"}));
    EXPECT_EQ(SentEvents::Last("video_success")["video_name"].ToText(), "复活");
    EXPECT_EQ(SentEvents::Last("app_background")["mode_name"].ToText(), "ad");
    EXPECT_EQ(SentEvents::Last("ads_revenue")["revenue"].AsNumber(), 0);
}

TEST_P(AdFlow, ASkippedVideoPaysNothingAndTheButtonWorksAgainWhileTimeStandsStill)
{
    // Game time is stopped before the first request, so neither the video nor the wait for the
    // next one may depend on scaled time.
    Time::SetScale(0);
    AskForVideo();
    SkipVideo(game);
    AwaitRest();
    // Both numbers only count upwards from zero, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(rewards + SDKLocalData::RewardAdShowedCount(), 0);
    EXPECT_EQ(SentEvents::Names("video_"), (Names{"video_click", "video_play", "video_fail"}));

    AskForVideo();
    WatchVideo(game);
    AwaitRest();
    EXPECT_EQ(rewards, 1);
}

TEST_P(AdFlow, AnAdThatFailsToShowCountsForNothingAndBlocksNoOther)
{
    Ads().failsToShow = true;
    AskForVideo();
    AdsController::PlayInsertAd("");
    AwaitRest();
    EXPECT_EQ(rewards + SDKLocalData::RewardAdShowedCount() + SDKLocalData::IntsertAdShowedCount(), 0);

    // The request that follows shows that the two failures left no ad marked as playing, which
    // would have blocked it.
    Ads().failsToShow = false;
    AskForVideo();
    EXPECT_TRUE(IsAdShowing());
}

TEST_P(AdFlow, AnInterstitialClosesOnlyAfterTwoSecondsAndObeysItsGates)
{
    EXPECT_TRUE(AdsController::PlayInsertAd("胜利页面"));
    // At 1.9 seconds nothing on the screen can be tapped, neither the card nor the game beneath
    // it. At 2.1 the close button can.
    game.Advance(1.9);
    EXPECT_TRUE(Finger::TappableControls().empty());
    game.Advance(0.2);
    game.Tap("InterstitialCard/CloseAd");
    AwaitRest();
    EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);

    Ads().isEmpty = true;
    EXPECT_FALSE(AdsController::PlayInsertAd(""));
    AdsController::SetInsertAdSwitch(false);
    EXPECT_FALSE(AdsController::PlayInsertAd(""));
    // The three requests leave three different trails. The shown one ends in insert_show, the one
    // without an ad in insert_nonet, and the one with the switch off stops right after insert_all.
    EXPECT_EQ(SentEvents::Names("insert_"), (Names{"insert_all", "insert_select", "insert_show", "insert_all",
                                                   "insert_select", "insert_nonet", "insert_all"}));
}

TEST_P(AdFlow, RevenueIsReportedForEachAdAndInTotalsOfACent)
{
    Ads().price = "4";
    for (int ad = 0; ad < 3; ++ad) {
        // Looked at before each ad, with 0, 0.004 and 0.008 gathered so far. None of these reaches
        // a cent, so no total may have been sent yet.
        EXPECT_TRUE(SentEvents::Names("Total", "events").empty());
        AdsController::PlayInsertAd("");
        CloseInterstitial(game);
        AwaitRest();
    }

    // A price of "4" is reported as 0.004, a thousandth of it. The long tail of digits is the
    // float 0.004 written out as a double.
    EXPECT_EQ(SentEvents::Last("ads_revenue").Write(), R"({"revenue":0.004000000189989805,"adzcode":"Interstitial",)"
                                                       R"("_day":1,"user_day":1,"user_24h":1})");
    EXPECT_EQ(SentEvents::Last("Ad_Impression_Revenue", "events").Write(),
              R"({"ad_platform":"TradPlus","ad_source":"House","ad_format":"Interstitial","ad_unit_name":"House",)"
              R"("currency":"USD","value":0.004000000189989805})");
    // The third ad brings the sum to 0.012, which passes 0.01. The whole sum is sent, not just a
    // cent, and the stored remainder goes back to 0.
    EXPECT_NEAR(SentEvents::Last("Total_Ads_Revenue_001", "events")["value"].AsNumber().value_or(0), 0.012, 1e-6);
    EXPECT_EQ(Prefs::GetFloat("ads_revenue", -1), 0);
}

TEST_P(AdFlow, QuittingWhileTheNetworkSpeaksIsSafeAndPaysNothing)
{
    // Each round quits with a video on the screen, then gives the new launch time to settle before
    // the next request. The reward counter lives in the fixture, so it outlasts the restarts and
    // would show a late payment.
    for (int run = 0; run < 3; ++run) {
        AskForVideo();
        ASSERT_TRUE(IsAdShowing());
        game.Restart();
        game.Advance(2.1);
    }
    EXPECT_TRUE(game.Running().HasFocus());
    EXPECT_EQ(rewards, 0);
}

TEST(AdRules, WithoutAVideoEveryTapIsToldSoButTheNetworkIsAskedOnlyEveryTwoSeconds)
{
    GameAtHome game;
    game.Advance(2);
    Ads().isEmpty = true;
    // The two seconds between questions to the network must run on while game time stands still.
    Time::SetScale(0);

    AdsController::PlayRewardAd({}, "");
    game.Step();
    AdsController::PlayRewardAd({}, "");
    EXPECT_EQ(ToastCount(), 2u);
    // Two taps gave two toasts but one pair of events: the second tap came a frame later and was
    // answered without asking the network.
    EXPECT_EQ(SentEvents::Names("video_"), (Names{"video_click", "video_noAds"}));

    Ads().isEmpty = false;
    game.Advance(2);
    AdsController::PlayRewardAd({}, "");
    EXPECT_TRUE(IsAdShowing());
}

TEST(AdRules, WithAdsOffEveryRequestIsPaidInTheNextFrame)
{
    GameAtHome game;
    game.Advance(2);
    GameConfig::Instance().haveAd = false;

    int rewards = 0;
    for (int tap = 0; tap < 2; ++tap) {
        AdsController::PlayRewardAd({Lifetime::Forever(), [&] { ++rewards; }}, "");
        // The reward may not arrive inside the call itself. On the first tap the count is still 0
        // here, on the second still 1, and the step that follows adds one.
        EXPECT_EQ(rewards, tap);
        game.Step();
    }
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(AdsController::PlayInsertAd(""));
    EXPECT_FALSE(IsAdShowing());
}

TEST(AdRules, ALateBannerObeysTheLastRequestAndTakesNoTaps)
{
    for (const bool isWanted : {true, false}) {
        GameAtHome game{{}, {.beforeLaunch = [] { Ads().loadSeconds = 15; }}};
        AdsController::ShowBanner();
        // The request is withdrawn while the banner is still loading, so a load that finishes
        // afterwards must not bring it up.
        if (!isWanted)
            AdsController::HideBanner();
        EXPECT_FALSE(FindNode("AdBanner"));

        game.Advance(15);
        ASSERT_EQ(FindNode("AdBanner") != nullptr, isWanted);
        const Node* hit = Pointer::HitAt({540, 1870});
        // NodeAt is reached only when a banner is wanted, since without one there is no such node
        // to compare with.
        EXPECT_FALSE(isWanted && hit && hit->IsWithin(NodeAt("AdBanner")));
    }
}

TEST(AdRules, APriceIsReadLeniently)
{
    // Numbers and texts are both taken. Spaces around a text are ignored and a leading number is
    // enough, so "3.2abc" should begin with 3.2 but is expected as 3 here.
    const std::pair<Json, float> prices[] = {{12.5, 12.5f}, {" 7.25 ", 7.25f}, {"3.2abc", 3}, {"abc", 0}, {Json(), 0},
                                             {"nan", 0},    {"inf", 0},        {"1e999", 0},  {1e300, 0}};
    for (const auto& [given, price] : prices)
        EXPECT_EQ(AdsTpPlatform::ObjectToFloat(given), price) << given.Write();
}

}
