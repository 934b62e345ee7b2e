#pragma once

#include "engine/data/Json.h"
#include "sdk/config/NetworkController.h"
#include "sdk/native/NativeController.h"

namespace sdk {

// Facts about the device, and the player's feedback, which carries them.
class DeviceUtils {
public:
    // Sends one signed message of category 1 to 4. The callback runs once, in a later frame.
    static void UploadDeviceInfo(int toggleType, std::string_view emailText, std::string_view dialogText,
                                 NetworkCompleteCallback completeCallback);

    static Json GetDeviceData();
    static bool GetIsNetworkConnected();

    // In gigabytes, where any fraction counts as a whole one.
    static int GetDeviceMemory();

    static int GetDeviceType() { return 2; }
    static std::string GetProjectChannelSource() { return "Google"; }
    static std::string GetSystemLanguage() { return NativeController::GetLanguage(); }

    static std::string GetDeviceId() { return NativeController::GetDeviceId(); }
    static std::string GetDeviceManu() { return NativeController::GetDeviceManu(); }
    static std::string GetDeviceBoard() { return NativeController::GetDeviceBoard(); }
    static std::string GetDeviceBrand() { return NativeController::GetDeviceBrand(); }
    static std::string GetDeviceModel() { return NativeController::GetDeviceModel(); }
    static std::string GetCountry() { return NativeController::GetCountry(); }
    static std::string GetProvider() { return NativeController::GetProvider(); }
    static bool GetIsTablet() { return NativeController::GetIsTablet(); }
    static std::string GetNetwork() { return NativeController::GetNetwork(); }
};

}
