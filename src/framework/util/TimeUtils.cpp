/*
 * Reads the clock and converts between wall-clock times and their text form. LocalNow shifts Unix
 * time by the local offset, and the functions for local dates and intervals build on it;
 * GetUTCTime works from Unix time directly. Parsing relies on GetLocalTimeString to check its own
 * result, so a change to that format changes what is accepted.
 */
#include "framework/util/TimeUtils.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/Prelude.h"

#include <cstdint>
#include <ctime>

namespace framework {
namespace {

using namespace std::chrono;

constexpr double StampEpoch = 8 * 60 * 60;

// Adding the offset to the Unix seconds makes them read as local time: at UTC+2, 1000 becomes
// 8200.
TimeUtils::DateTime LocalNow()
{
    const auto now = static_cast<std::time_t>(std::floor(Time::UnixTime()));
    std::tm local{};
    localtime_r(&now, &local);
    return TimeUtils::DateTime(seconds(now + local.tm_gmtoff));
}

}

std::string TimeUtils::GetUTCTime()
{
    return std::to_string(std::llrint(Time::UnixTime() - StampEpoch));
}

std::string TimeUtils::GetDateToday()
{
    const year_month_day date(floor<days>(LocalNow()));
    return fmt::format("{}-{}-{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string TimeUtils::GetLocalTimeString(DateTime date)
{
    const local_days midnight = floor<days>(date);
    const year_month_day day(midnight);
    const hh_mm_ss time(date - midnight);
    return fmt::format("{}-{:02}-{:02}-{:02}-{:02}-{:02}", int(day.year()), unsigned(day.month()), unsigned(day.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string TimeUtils::GetLocalNowTimeString()
{
    return GetLocalTimeString(LocalNow());
}

TimeUtils::DateTime TimeUtils::LocalTimeStringToDateTime(std::string_view text)
{
    // The length test keeps out years such as 999 or 12024, which would survive the comparison
    // below.
    if (const std::vector<std::string> parts = Split(text, '-'); parts.size() == 6 && parts[0].size() == 4) {
        const auto field = [&](std::size_t index) { return Parse<std::uint8_t>(parts[index]); };
        // Impossible dates such as 30 February can be built here, and are turned away by ok()
        // before the conversion to days.
        const year_month_day day = year(Parse<int>(parts[0])) / field(1) / field(2);

        // A 25th hour or a missing zero would be written back as another text.
        if (day.ok()) {
            const DateTime date = local_days(day) + hours(field(3)) + minutes(field(4)) + seconds(field(5));
            if (GetLocalTimeString(date) == text)
                return date;
        }
    }
    throw Error("\"{}\" is not a date and time.", text);
}

std::chrono::seconds TimeUtils::GetTimeIntervalFromNow(std::string_view text)
{
    // Positive for a time that has passed, negative for one still to come.
    return LocalNow() - LocalTimeStringToDateTime(text);
}

}
