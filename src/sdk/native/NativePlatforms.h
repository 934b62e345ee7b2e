/*
 * Holds the sets of answers among which NativeController picks one. The base gives harmless
 * defaults or asks the engine, so the game also runs where no bridge exists. The Android class
 * replaces most of them with calls to the bridge, and whatever it leaves alone falls back to the
 * base.
 */
#pragma once

#include "device/NativeBridge.h"
#include "sdk/native/NativeController.h"

namespace sdk {

// The answers that need no native part.
class NativePlatformBase {
public:
    // Virtual because NativeController owns the chosen platform through a pointer to this base.
    virtual ~NativePlatformBase() = default;

    virtual void PlayVibrate(VibrateType /*type*/) {}
    // The Android class does not override this, so the answer is true there as well.
    virtual bool GetAuthorizationState() const { return true; }
    virtual void SetIsPlayingRewardAdOrInsertAd(bool /*isPlay*/) {}
    virtual void OpenReview() {}

    virtual std::string DeviceId() const;
    virtual std::string DeviceManu() const { return ""; }
    virtual std::string DeviceBoard() const { return ""; }
    virtual std::string DeviceBrand() const { return ""; }
    virtual std::string DeviceModel() const;
    virtual std::string DeviceSystemVersion() const { return ""; }
    virtual bool IsTablet() const;
    virtual std::string Network() const;
    // A fixed answer, not a measured one: without a bridge the country is "China" while the
    // language is "en".
    virtual std::string Country() const { return "China"; }
    virtual std::string Provider() const { return ""; }
    virtual std::string GetLanguage() const { return "en"; }
};

class AndroidNativePlatform final : public NativePlatformBase {
public:
    void PlayVibrate(VibrateType type) override;
    void SetIsPlayingRewardAdOrInsertAd(bool isPlay) override { Bridge().IsPlayingRewardAdOrInsertAd(isPlay); }
    void OpenReview() override;

    std::string DeviceId() const override { return Bridge().GetDeviceId(); }
    std::string DeviceManu() const override { return Bridge().GetDeviceManu(); }
    std::string DeviceBoard() const override { return Bridge().GetDeviceBoard(); }
    std::string DeviceBrand() const override { return Bridge().GetPhoneBrand(); }
    std::string DeviceModel() const override { return Bridge().GetPhoneModel(); }
    std::string DeviceSystemVersion() const override { return Bridge().GetBuildVersion(); }
    bool IsTablet() const override { return Bridge().IsTablet(); }
    std::string Network() const override { return Bridge().GetNetwork(); }
    std::string Country() const override { return Bridge().GetCountry(); }
    std::string Provider() const override { return Bridge().GetProvider(); }
    std::string GetLanguage() const override { return Bridge().GetLanguage(); }

private:
    // Looks the service up at each call and keeps no pointer. The bridge must therefore stay
    // registered for as long as this platform is in use.
    static device::NativeBridge& Bridge();
};

class IOSNativePlatform final : public NativePlatformBase {};

}
