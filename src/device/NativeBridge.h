#pragma once

#include <string>

namespace device {

// The part of the app that is written in the phone's own terms.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual void DoVibrator(int milliseconds) = 0;

    // Tells the app's activity whether a full-screen ad is up.
    virtual void IsPlayingRewardAdOrInsertAd(bool isPlaying) = 0;

    // The same in every run.
    virtual std::string GetDeviceId() const = 0;
    virtual std::string GetDeviceManu() const = 0;
    virtual std::string GetDeviceBoard() const = 0;
    virtual std::string GetPhoneBrand() const = 0;
    virtual std::string GetPhoneModel() const = 0;
    virtual std::string GetBuildVersion() const = 0;
    virtual bool IsTablet() const = 0;

    // Exactly "notReachable" without a connection. It is asked every second.
    virtual std::string GetNetwork() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual std::string GetProvider() const = 0;
    virtual std::string GetLanguage() const = 0;
};

}
