#pragma once

#include <string>
#include <string_view>

namespace sdk {

enum class AdsEvent {
    广告次数变化, // A count of watched ads was stored.
};

// What the services keep between runs, apart from the player's progress. Nothing is cached.
class SDKLocalData {
public:
    // Seconds of play since the last report, and in all.
    static int OnLineTime();
    static void SetOnLineTime(int value);
    static int TotalOnLineTime();
    static void SetTotalOnLineTime(int value);

    static bool IsPraised();
    static void SetIsPraised(bool value);
    static bool IsNewUser();
    static void SetIsNewUser(bool value);

    // Whether the player found the game without an advertisement.
    static bool IsNatureUser();
    static void SetIsNatureUser(bool value);

    // Storing either count raises AdsEvent::广告次数变化.
    static int IntsertAdShowedCount();
    static void SetIntsertAdShowedCount(int value);
    static int RewardAdShowedCount();
    static void SetRewardAdShowedCount(int value);

    static std::string FirstInstallVersion();
    static void SetFirstInstallVersion(std::string_view value);
    static int CurrentVersionLaunchCount();
    static void SetCurrentVersionLaunchCount(int value);

    // True once a day: asking uses it up.
    static bool IsTodayFirstLaunch();
};

}
