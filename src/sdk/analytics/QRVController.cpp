/*
 * Keeps the player's day counters and online time, and passes events and user properties to the
 * platform. Init creates the platform, works out the counters from saved dates, starts a
 * one-second timer and reports the launch. After that, events go through OnNewEvent, which adds
 * the counters to their parameters. It may run on another thread, as it does for ad impressions,
 * so the counters and the platform must not change once Init is done.
 */
#include "sdk/analytics/QRVController.h"

#include "engine/core/Time.h"
#include "framework/timer/Timer.h"
#include "game/flow/GameManager.h"
#include "game/save/SavedValues.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/analytics/QRVPlatforms.h"
#include "sdk/config/Parsing.h"
#include "sdk/config/PrefsData.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/native/CurrentBundleVersion.h"

#include <cmath>

namespace sdk {
namespace {

using namespace std::chrono;
using DateTime = TimeUtils::DateTime;

// The days turn by a clock 8 hours ahead of UTC, whatever zone the device is in.
constexpr hours ServiceTimeZone{8};
constexpr int SecondsPerRunReport = 20;

struct State {
    // These four are written only by Init, before there is another thread to read them.
    std::unique_ptr<QRVPlatformBase> platform;
    int targetDay = 1; // The day of registration is day 1.
    int userDay = 1;   // Counts spans of 24 hours.
    int realDay = 1;   // Counts calendar days.

    // Kept for SendAppOpen, because the saved flag is cleared before the launch is reported.
    bool isNewUser = false;
    std::int64_t focusTime = 0;
    DateTime registerDate;
    DateTime lastOpenDate;
};

DateTime ServiceNow()
{
    return DateTime(floor<seconds>(duration<double>(Time::UnixTime())) + ServiceTimeZone);
}

int WholeDaysSince(DateTime date)
{
    // Part of a day is cut off: 47 hours make 1.
    return static_cast<int>(duration_cast<days>(ServiceNow() - date).count());
}

// Its minutes stay.
DateTime WithoutHours(DateTime date)
{
    // 14:37 becomes 00:37 of the same day.
    return date - floor<hours>(date - floor<days>(date));
}

std::optional<DateTime> LoadDate(std::string_view key)
{
    return TryParseDate(PrefsData::Instance().GetString(key, ""));
}

DateTime SaveNow(std::string_view key)
{
    // Cut to whole minutes, for the saved text and the returned date alike.
    const DateTime now = floor<minutes>(ServiceNow());
    PrefsData::Instance().SetString(key, TimeUtils::GetLocalTimeString(now));
    return now;
}

int CountDay(std::string_view key, bool isNewDay)
{
    // With nothing saved the count is 1, and that 1 is not written. A new day adds one however
    // long the player was away: after three days, 1 becomes 2, not 4.
    const int count = game::saved::ReadInt(key, 1);
    if (!isNewDay)
        return count;
    PrefsData::Instance().SetInt(key, count + 1);
    return count + 1;
}

std::int64_t MillisecondsSinceStart()
{
    return std::llround(std::ceil(Time::RealTime() * 1000));
}

}

void QRVController::Init()
{
    // Comes first, because events and properties are dropped while there is no platform.
    Static<State>().platform = std::make_unique<QRVAndroidPlatform>();
    InitUserLife();
    InitTimer();
    CheckCurrentVersion();
    SendAppOpen();
}

void QRVController::InitUserLife()
{
    State& state = Static<State>();
    // Without a readable date of registration the player starts anew, and both dates are set to
    // now.
    if (const std::optional<DateTime> registered = LoadDate("registerDate")) {
        state.registerDate = *registered;
        state.lastOpenDate = LoadDate("lastOpenDate").value_or(*registered);
    } else {
        state.registerDate = SaveNow("registerDate");
        state.lastOpenDate = SaveNow("lastOpenDate");
    }

    const bool isNewDay = WholeDaysSince(state.lastOpenDate) >= 1;
    state.userDay = CountDay("user_24h", isNewDay);
    // Saved only once 24 hours have passed; moving the date at each launch would keep a daily
    // player from ever completing a span. The state keeps the earlier date, which InitUserDay
    // still needs.
    if (isNewDay)
        SaveNow("lastOpenDate");
    InitUserDay();
}

void QRVController::InitUserDay()
{
    State& state = Static<State>();
    state.realDay = CountDay("user_day", WholeDaysSince(WithoutHours(state.lastOpenDate)) >= 1);
    // Added to the initial 1, so it must run once only. Registered at 22:10 and opened at 09:00
    // the next day, 32 hours and 50 minutes count from 00:10, which makes day 2.
    state.targetDay += WholeDaysSince(WithoutHours(state.registerDate));
}

void QRVController::CheckCurrentVersion()
{
    const std::string& version = CurrentBundleVersion::version();
    // Read into the state before the saved flag is cleared below.
    const bool isNewUser = Static<State>().isNewUser = SDKLocalData::IsNewUser();
    SDKLocalData::SetCurrentVersionLaunchCount(isNewUser ? 1 : SDKLocalData::CurrentVersionLaunchCount() + 1);
    if (isNewUser) {
        SDKLocalData::SetIsNewUser(false);
        SDKLocalData::SetFirstInstallVersion(version);
        AnalyticsController::SetFirstInstallVersionProperty(version);
    }
    AnalyticsController::SetCurrentInstallVersionProperty(version);
}

void QRVController::SendAppOpen()
{
    AnalyticsController::UploadLoadingStartEvent(SDKLocalData::CurrentVersionLaunchCount(), Static<State>().isNewUser,
                                                 SDKLocalData::IsTodayFirstLaunch());
}

void QRVController::InitTimer()
{
    SDKLocalData::SetOnLineTime(0);
    Timer::SetInterval(1, CalculateOnLineTime);
}

void QRVController::CalculateOnLineTime()
{
    SDKLocalData::SetOnLineTime(SDKLocalData::OnLineTime() + 1);
    SDKLocalData::SetTotalOnLineTime(SDKLocalData::TotalOnLineTime() + 1);
    // Equality is enough, since the time grows by one and SendRunTime sets it back to 0.
    if (SDKLocalData::OnLineTime() == SecondsPerRunReport)
        SendRunTime();
}

void QRVController::SendRunTime()
{
    AnalyticsController::SetTotalGameTimeProperty(SDKLocalData::TotalOnLineTime());
    OnNewEvent("app_run", "_duration", SDKLocalData::OnLineTime());
    // Reset last, as the event above still reads it.
    SDKLocalData::SetOnLineTime(0);
}

void QRVController::OnFocus(bool isFocus)
{
    std::int64_t& focusTime = Static<State>().focusTime;
    if (isFocus)
        return OnNewEvent("app_foreground", "background_duration", MillisecondsSinceStart() - focusTime);

    // Sends the unfinished stretch, say 7 seconds, before the game goes to the background.
    SendRunTime();
    focusTime = MillisecondsSinceStart();
    const GameManager& flow = GameManager::Instance();
    // "ad" marks a focus lost while a full-screen ad plays, so it can be told from other reasons
    // for leaving.
    OnNewEvent("app_background", {{"mode_name", AdsController::GetIsPlayingRewardAdOrInsertAd() ? "ad" : "back"},
                                  {"mode_level", flow.level},
                                  {"mode_level_progress", static_cast<int>(flow.state)}});
}

void QRVController::OnNewEvent(std::string_view eventName, std::string_view key, Json value)
{
    OnNewEvent(eventName, Json::Members{{std::string(key), std::move(value)}});
}

void QRVController::OnNewEvent(std::string_view eventName, Json::Members dic)
{
    const State& state = Static<State>();
    for (const Json::Member& counter :
         {Json::Member{"_day", state.targetDay}, {"user_day", state.realDay}, {"user_24h", state.userDay}}) {
        // Checked before the platform is, so a doubled key throws even when nothing would be sent.
        if (std::ranges::count(dic, counter.key, &Json::Member::key) > 0)
            throw Error("The event \"{}\" already has a parameter \"{}\".", eventName, counter.key);
        dic.push_back(counter);
    }
    if (state.platform)
        state.platform->OnNewEvent(eventName, Json(std::move(dic)).Write(HexCase::Lower));
}

// Wraps the value in an object with this one key, whereas SetProperty hands over key and text as
// they are.
void QRVController::FlushCurrentUserInfo(std::string_view key, Json value)
{
    if (const auto& platform = Static<State>().platform)
        platform->FlushCurrentUserInfo(Json().Set(key, std::move(value)).Write(HexCase::Lower));
}

void QRVController::SetProperty(std::string_view key, std::string_view value)
{
    if (const auto& platform = Static<State>().platform)
        platform->SetUserProperty(key, value);
}

}
