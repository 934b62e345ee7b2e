#pragma once

#include "device/NativeBridge.h"

namespace device {

// Answers with the facts of this machine. An engine that does not use the desktop gets the same answers everywhere.
class DesktopBridge : public NativeBridge {
public:
    void DoVibrator(int milliseconds) override;
    void IsPlayingRewardAdOrInsertAd(bool isPlaying) override;

    std::string GetDeviceId() const override;
    std::string GetDeviceManu() const override;
    std::string GetDeviceBoard() const override;
    std::string GetPhoneBrand() const override;
    std::string GetPhoneModel() const override;
    std::string GetBuildVersion() const override;
    bool IsTablet() const override;
    std::string GetNetwork() const override;
    std::string GetCountry() const override;
    std::string GetProvider() const override { return ""; }
    std::string GetLanguage() const override;
};

}
