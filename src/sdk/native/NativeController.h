#pragma once

#include <string>

namespace sdk {

enum class VibrateType { Short, Medium, Long };

// What the game asks of the phone.
class NativeController {
public:
    // Unless the saved switch is off.
    static void PlayVibrate(VibrateType type);

    // The store decides whether its dialog appears, and nothing comes back.
    static void OpenReview();

    static void SetIsPlayingRewardAdOrInsertAd(bool isPlay);
    static bool GetAuthorizationState();

    static std::string GetDeviceId();
    static std::string GetDeviceManu();
    static std::string GetDeviceBoard();
    static std::string GetDeviceBrand();
    static std::string GetDeviceModel();
    static bool GetIsTablet();

    // Exactly "notReachable" without a connection.
    static std::string GetNetwork();
    static std::string GetCountry();
    static std::string GetProvider();
    static std::string GetLanguage();
};

}
