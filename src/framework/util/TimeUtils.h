#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace framework {

class TimeUtils {
public:
    // A date and time as the clock on the player's wall shows it.
    using DateTime = std::chrono::local_seconds;

    // Whole seconds since 1970-01-01 08:00:00 UTC. Saved stamps and the servers rely on those eight hours.
    static std::string GetUTCTime();

    // "2024-3-5".
    static std::string GetDateToday();

    // "2024-03-05-07-08-09".
    static std::string GetLocalTimeString(DateTime date);
    static std::string GetLocalNowTimeString();

    // Both read that form. Any other text is an Error.
    static DateTime LocalTimeStringToDateTime(std::string_view text);
    static std::chrono::seconds GetTimeIntervalFromNow(std::string_view text);
};

}
