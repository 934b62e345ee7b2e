/*
 * Answers the game's questions about the phone by passing each to one platform object, which is
 * chosen on first use and then kept. With a native bridge registered the Android answers serve,
 * and without one the plain base answers do. The one rule added here is the player's switch for
 * vibration.
 */
#include "sdk/native/NativeController.h"

#include "engine/prefs/Prefs.h"
#include "sdk/Prelude.h"
#include "sdk/native/NativePlatforms.h"

namespace sdk {
namespace {

NativePlatformBase& Platform()
{
    auto& platform = Static<std::unique_ptr<NativePlatformBase>>();
    // The choice is made once, so a bridge registered after the first call to any of these methods
    // goes unnoticed.
    if (!platform)
        platform = FindService<device::NativeBridge>() ? std::make_unique<AndroidNativePlatform>()
                                                       : std::make_unique<NativePlatformBase>();
    return *platform;
}

}

void NativeController::PlayVibrate(VibrateType type)
{
    // A switch that was never saved counts as 1, which is on. Any other number silences the phone.
    if (Prefs::GetInt("VibratorEnable", 1) == 1)
        Platform().PlayVibrate(type);
}

void NativeController::OpenReview()
{
    Platform().OpenReview();
}

void NativeController::SetIsPlayingRewardAdOrInsertAd(bool isPlay)
{
    Platform().SetIsPlayingRewardAdOrInsertAd(isPlay);
}

bool NativeController::GetAuthorizationState()
{
    return Platform().GetAuthorizationState();
}

std::string NativeController::GetDeviceId()
{
    return Platform().DeviceId();
}

std::string NativeController::GetDeviceManu()
{
    return Platform().DeviceManu();
}

std::string NativeController::GetDeviceBoard()
{
    return Platform().DeviceBoard();
}

std::string NativeController::GetDeviceBrand()
{
    return Platform().DeviceBrand();
}

std::string NativeController::GetDeviceModel()
{
    return Platform().DeviceModel();
}

bool NativeController::GetIsTablet()
{
    return Platform().IsTablet();
}

std::string NativeController::GetNetwork()
{
    return Platform().Network();
}

std::string NativeController::GetCountry()
{
    return Platform().Country();
}

std::string NativeController::GetProvider()
{
    return Platform().Provider();
}

std::string NativeController::GetLanguage()
{
    return Platform().GetLanguage();
}

}
