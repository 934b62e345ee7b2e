/*
 * Starts, restarts and leaves the game, then reads back the analytics events, user properties and
 * attribution milestones it sent. Most checks compare the written JSON, so the order of the keys
 * counts as well as their values. Restarts keep the save and can move the clock on, which is how
 * later days are reached. Sent events pile up until they are cleared, so the helpers look at the
 * last one of a name.
 */
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "game/Ports.h"
#include "sdk/analytics/AFManager.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/config/PrefsData.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/startup/SDKID.h"
#include "support/Home.h"
#include "support/SentEvents.h"

#include <gtest/gtest.h>

namespace {

using namespace sdk;
using namespace support;
using Names = std::vector<std::string>;

constexpr double Day = 24 * 60 * 60;

std::string LastOpening()
{
    return SentEvents::Last("app_open").Write();
}

// Without the three day counters that end every event.
std::string Parameters(std::string_view event)
{
    // Cuts off the opening brace and everything from the comma before _day on:
    // {"_duration":20,"_day":1} becomes "_duration":20. The event needs at least one parameter of
    // its own, because the comma is part of what is searched for.
    const std::string text = SentEvents::Last(event).Write();
    return text.substr(1, text.find(",\"_day\"") - 1);
}

TEST(Launch, AFirstStartASecondAndThoseADayLaterAreCounted)
{
    TestGame game;
    EXPECT_EQ(LastOpening(), R"({"count":1,"life_first":true,"day_first":true,"_day":1,"user_day":1,"user_24h":1})");
    EXPECT_EQ(Prefs::GetString("registerDate"), "2025-06-15-23-06-00");
    EXPECT_EQ(SentEvents::Property("_inst_ver").ToText(), "1.0.0");
    EXPECT_EQ(SentEvents::Property("_memory_size").AsInt(), 4);
    EXPECT_EQ(SentEvents::Property("is_system_rooted").AsInt(), 0);

    // Without this the _inst_ver sent by the first launch would still be found, and the check that
    // a second launch doesn't send it again would fail.
    SentEvents::Clear();
    game.Restart(60);
    EXPECT_EQ(LastOpening(), R"({"count":2,"life_first":false,"day_first":false,"_day":1,"user_day":1,"user_24h":1})");
    EXPECT_TRUE(SentEvents::Property("_inst_ver").IsNull());
    EXPECT_EQ(SentEvents::Property("_app_version").ToText(), "1.0.0");

    // The clock now stands at 23:07 on the next day, a day and a minute after the first start, so
    // the calendar day and the 24 hours have both moved on.
    game.Restart(Day);
    EXPECT_EQ(LastOpening(), R"({"count":3,"life_first":false,"day_first":true,"_day":2,"user_day":2,"user_24h":2})");
    EXPECT_EQ(Prefs::GetString("lastOpenDate"), "2025-06-16-23-07-00");

    game.Restart(60);
    EXPECT_EQ(LastOpening(), R"({"count":4,"life_first":false,"day_first":false,"_day":2,"user_day":2,"user_24h":2})");

    game.Restart(5 * Day);
    // _day counts calendar days from the first start, so the 21st is day 7 after the 15th. The two
    // user counters rise only with days on which the game was opened, and this is the third.
    EXPECT_EQ(LastOpening(), R"({"count":5,"life_first":false,"day_first":true,"_day":7,"user_day":3,"user_24h":3})");
}

TEST(Launch, ADamagedDateCountsAsAbsent)
{
    for (const char* key : {"registerDate", "lastOpenDate", "lastDay"}) {
        TestGame game;
        // The text has the wrong layout as well as an impossible time. Only one key is damaged in
        // each round, and the others keep what the first launch wrote.
        Prefs::SetString(key, "15/06/2025 25:61");
        game.Restart(60);

        const Json opening = SentEvents::Last("app_open");
        EXPECT_EQ(opening["count"].AsInt(), 2) << key;
        EXPECT_EQ(opening["user_24h"].AsInt(), 1) << key;
        // Only a lost lastDay makes the launch look like the first of its day. The key is turned
        // into a string so that the texts are compared and not the pointers.
        EXPECT_EQ(opening["day_first"].AsBool(), key == std::string("lastDay"));
    }
}

TEST(Launch, OnlyTheDebugRunModeHasTheConsoleAndItNeverShowsTheDeveloperKey)
{
    TestGame game;
    EXPECT_FALSE(FindNode("LogConsole"));
    EXPECT_FALSE(Log::Passes(LogLevel::Warning));
    EXPECT_FALSE(ResourceLoaderConfig::Instance().IsEditorLoadAsset);

    // The flavour takes effect at a launch, so it is changed in the options and the game
    // restarted.
    game.options.flavour = app::Flavour::Debug;
    game.Restart();
    game.Step(5);
    game.Tap("LogButton");
    game.Step();

    EXPECT_TRUE(ResourceLoaderConfig::Instance().IsEditorLoadAsset);
    const std::string shown = TextAt("LogConsole/Lines");
    // Finding a known line first proves that the console has content. Otherwise the absence of the
    // key below would also hold for an empty console.
    EXPECT_NE(shown.find("eventId=[app_open]"), std::string::npos);
    EXPECT_EQ(shown.find(SDKID::Current().AfDevKey), std::string::npos);
}

TEST(Analytics, TimePlayedIsReportedEveryTwentySecondsAndOnLeaving)
{
    TestGame game{{.firstSave = Save{}.Level(2)}};
    // After 27.5 seconds one report of 20 has gone out and 7.5 seconds are waiting for the next.
    game.Advance(27.5);
    EXPECT_EQ(Parameters("app_run"), R"("_duration":20)");

    // With time stopped, the next five seconds add nothing to the time played.
    Time::SetScale(0);
    game.Advance(5);
    game.Running().LoseFocus();
    game.Advance(3);
    game.Running().RegainFocus();

    // Leaving reports the waiting 7.5 seconds as 7, and the property holds the sum of both
    // reports, 20 + 7 = 27.
    EXPECT_EQ(Parameters("app_run"), R"("_duration":7)");
    EXPECT_EQ(SentEvents::Property("_active_duration").AsInt(), 27);
    EXPECT_EQ(Parameters("app_background"), R"("mode_name":"back","mode_level":2,"mode_level_progress":1)");
    // The absence is given in milliseconds: three seconds away make 3000, with one allowed for
    // rounding.
    EXPECT_NEAR(SentEvents::Last("app_foreground")["background_duration"].AsInt().value_or(0), 3000, 1);
}

TEST(Analytics, LevelEventsKeepTheirKeysInOrder)
{
    TestGame game{{.firstSave = Save{}.Set("TotalOnLineTime", 99)}};
    // Each field has a number of its own, so two swapped fields would show in the text. The stored
    // online time of 99 is likewise distinct and turns up as _active_duration.
    const LevelReport report{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::string shared = R"("comat_effectiveness":2,"model_level_param1":4,"model_level_param2":5,)"
                               R"("model_level_param3":6,"model_level_param4":7,"collision_cnt":9,)";

    Service<AnalyticsPort>().UploadLevelFailEvent(report, 10);
    EXPECT_EQ(Parameters("game_fail"),
              R"("mode_level":1,"_duration":8,"mode_level_star":10,)" + shared + R"("mode_maxnum":3)");

    Service<AnalyticsPort>().UploadLevelCompletedEvent(report, "x");
    EXPECT_EQ(Parameters("game_complete"), R"("mode_level":1,"_duration":8,"_active_duration":99,)" + shared +
                                               R"("activity_param1":"x","mode_maxnum":3)");

    // The same level is started twice with the same arguments. The first start is marked as the
    // first attempt, the second as another.
    for (const char* attempt : {"首次", "其他"}) {
        Service<AnalyticsPort>().UploadLevelStartEvent(5, 1, 0);
        EXPECT_EQ(SentEvents::Last("game_start")["activity_param1"].ToText(), attempt);
    }
}

TEST(Analytics, HalvesRoundToEvenAndAnOddListIsRefused)
{
    TestGame game;
    // 2.5 and 3.5 lie halfway between whole numbers and go to the even neighbour, 2 and 4.
    // Rounding halves up would give 3 for the first.
    AnalyticsController::UploadLoadingOverEvent(2.5f);
    EXPECT_EQ(Parameters("app_home"), R"("_duration":2)");
    AnalyticsController::UploadLoadingOverEvent(3.5f);
    EXPECT_EQ(Parameters("app_home"), R"("_duration":4)");

    // Three arguments can't be split into keys and values. The event is dropped as a whole, with
    // one error in the log.
    AnalyticsController::Event("odd", "a", 1, "b");
    EXPECT_EQ(game.log.TakeErrors("args length % 2 != 0"), 1);
    EXPECT_TRUE(SentEvents::Named("odd").empty());
}

TEST(Attribution, EachMilestoneIsSentOnceAndOnlyByALargeDevice)
{
    struct Case {
        int megabytes;
        int secondsPlayed;
        Names expected;
    };
    // The device needs more than 2048 megabytes, so 2049 passes and 2048 gets no further than
    // start. The four seconds below carry 299 past 300 seconds, or 5 minutes, and 3599 past 3600,
    // or 60 minutes. 3899 passes 3900, which is 65 minutes and no milestone.
    const Case cases[] = {{2049, 299, {"start", "online_time_Lv.5", "video_count_5", "video_count_45"}},
                          {4096, 3599, {"start", "online_time_Lv.60", "video_count_5", "video_count_45"}},
                          {4096, 3899, {"start", "video_count_5", "video_count_45"}},
                          {2048, 299, {"start"}}};

    for (const Case& device : cases) {
        TestGame game{{.beforeLaunch = [&] { Application::System().memoryMegabytes = device.megabytes; },
                       .firstSave = Save{}.Set("TotalOnLineTime", device.secondsPlayed)}};
        game.Advance(4);
        SDKLocalData::SetIntsertAdShowedCount(2);
        // Videos and interstitials count together. With two interstitials the sums are 5, 6, 45
        // and 50, so the milestones at 5 and 45 are met and the sums after them must not send them
        // again.
        for (const int videos : {3, 4, 43, 48})
            SDKLocalData::SetRewardAdShowedCount(videos);

        EXPECT_EQ(SentEvents::Names("", "attribution"), device.expected) << device.secondsPlayed;
    }
}

TEST(Attribution, TheAnswerSettlesTheInstallSource)
{
    TestGame game;
    game.Step(2);
    // Until the network has answered, the player doesn't count as organic and no source is set.
    EXPECT_FALSE(SDKLocalData::IsNatureUser());
    EXPECT_TRUE(SentEvents::Property("afsource").IsNull());

    // An install counts as paid only if the answer has both a status other than organic and a
    // media source. Either alone gives an empty source and an organic player. Sources are written
    // in small letters.
    const std::tuple<const char*, const char*, bool> answers[] = {
        {R"({"af_status":"ORGANIC"})", "organic", true},
        {R"({"af_status":"Paid"})", "", true},
        {R"({"media_source":"Posters"})", "", true},
        {R"({"af_status":"Paid","media_source":"Posters"})", "posters", false}};
    for (const auto& [answer, source, isOrganic] : answers) {
        AFManager::Instance().onConversionDataSuccess(answer);
        EXPECT_EQ(SentEvents::Property("afsource").ToText(), source) << answer;
        EXPECT_EQ(SDKLocalData::IsNatureUser(), isOrganic) << answer;
    }

    // An empty key is refused with an error, and the start sent at launch remains the only one.
    AFManager::Instance().Init("", "");
    EXPECT_EQ(game.log.TakeErrors("AfDevKey"), 1);
    EXPECT_EQ(SentEvents::Named("start", "attribution").size(), 1u);
}

TEST(PrefsData, ListsGrowAndOnlySomeReadsStoreTheirDefault)
{
    const TestGame game;
    const PrefsData& prefs = PrefsData::Instance();
    prefs.SetIntList("list", 3);
    prefs.SetIntList("list", -4);
    EXPECT_EQ(prefs.GetIntList("list"), (std::vector{3, -4}));

    // GetBool writes the default it returns, so the key exists from then on. GetInt only returns
    // its default and leaves the key absent.
    EXPECT_TRUE(prefs.GetBool("flag", true));
    EXPECT_EQ(prefs.GetInt("number", 5), 5);
    EXPECT_TRUE(prefs.HasKey("flag"));
    EXPECT_FALSE(prefs.HasKey("number"));
}

}
