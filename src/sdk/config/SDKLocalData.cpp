/*
 * Reads and writes small values straight through Prefs, each under a fixed key, so a getter sees
 * what was last stored. Counts are read through ReadCount, which hands a lower bound of 0 and an
 * upper bound to the saved-value reader. Flags are stored as 1 or 0, and only 1 reads as true.
 * Setting one of the two ad counts also broadcasts an event.
 */
#include "sdk/config/SDKLocalData.h"

#include "engine/prefs/Prefs.h"
#include "framework/events/EventCenter.h"
#include "game/save/SavedValues.h"
#include "sdk/Prelude.h"
#include "sdk/config/Parsing.h"

namespace sdk {
namespace {

// Half the usual limit, since the two counts of ads are added up.
int ReadCount(std::string_view key, int fallback = 0)
{
    return game::saved::ReadInt(key, fallback, 0, game::saved::MaxCount / 2);
}

}

int SDKLocalData::OnLineTime()
{
    return ReadCount("OnLineTime");
}

void SDKLocalData::SetOnLineTime(int value)
{
    Prefs::SetInt("OnLineTime", value);
}

int SDKLocalData::TotalOnLineTime()
{
    return ReadCount("TotalOnLineTime");
}

void SDKLocalData::SetTotalOnLineTime(int value)
{
    Prefs::SetInt("TotalOnLineTime", value);
}

bool SDKLocalData::IsPraised()
{
    return Prefs::GetInt("IsPraised") == 1;
}

void SDKLocalData::SetIsPraised(bool value)
{
    Prefs::SetInt("IsPraised", value ? 1 : 0);
}

bool SDKLocalData::IsNewUser()
{
    // The default of 1 makes a fresh install a new user until false is stored.
    return Prefs::GetInt("IsNewUser", 1) == 1;
}

void SDKLocalData::SetIsNewUser(bool value)
{
    Prefs::SetInt("IsNewUser", value ? 1 : 0);
}

bool SDKLocalData::IsNatureUser()
{
    return Prefs::GetInt("IsNatureUser") == 1;
}

void SDKLocalData::SetIsNatureUser(bool value)
{
    Prefs::SetInt("IsNatureUser", value ? 1 : 0);
}

int SDKLocalData::IntsertAdShowedCount()
{
    return ReadCount("IntsertAdShowedCount");
}

void SDKLocalData::SetIntsertAdShowedCount(int value)
{
    Prefs::SetInt("IntsertAdShowedCount", value);
    // Sent after storing, so that a listener that reads the count gets the new value. Both ad
    // counts raise this same event, which does not tell which of them changed.
    EventCenter::Broadcast(AdsEvent::广告次数变化);
}

int SDKLocalData::RewardAdShowedCount()
{
    return ReadCount("RewardAdShowedCount");
}

void SDKLocalData::SetRewardAdShowedCount(int value)
{
    Prefs::SetInt("RewardAdShowedCount", value);
    EventCenter::Broadcast(AdsEvent::广告次数变化);
}

std::string SDKLocalData::FirstInstallVersion()
{
    return Prefs::GetString("FirstInstallVersion");
}

void SDKLocalData::SetFirstInstallVersion(std::string_view value)
{
    Prefs::SetString("FirstInstallVersion", value);
}

int SDKLocalData::CurrentVersionLaunchCount()
{
    // An absent count reads as 1, unlike the other counts, which start at 0.
    return ReadCount("CurrentVersionLaunchCount", 1);
}

void SDKLocalData::SetCurrentVersionLaunchCount(int value)
{
    Prefs::SetInt("CurrentVersionLaunchCount", value);
}

bool SDKLocalData::IsTodayFirstLaunch()
{
    using namespace std::chrono;
    // The clock is read once, for the comparison and for storing, so midnight cannot fall between
    // the two.
    const std::string nowText = TimeUtils::GetLocalNowTimeString();
    const local_days now = floor<days>(TimeUtils::LocalTimeStringToDateTime(nowText));
    const year_month_day today(now);
    // A missing or damaged date counts as yesterday, which makes this launch the first of the day.
    const year_month_day last(floor<days>(TryParseDate(Prefs::GetString("lastDay")).value_or(now - days(1))));

    // A later date has at least one larger part. From 31 January to 1 February the day falls from
    // 31 to 1, but the month rises and decides.
    const bool isFirst = last.year() < today.year() || last.month() < today.month() || last.day() < today.day();
    if (isFirst)
        Prefs::SetString("lastDay", nowText);
    return isFirst;
}

}
