#pragma once

#include "device/Attribution.h"
#include "framework/util/MonoSingleton.h"
#include "sdk/Prelude.h"

namespace sdk {

// Starts the attribution service, learns from it whether the install was organic, and reports two kinds of milestones
// to it: time played and ads watched.
class AFManager final : public MonoSingleton<AFManager>, public device::ConversionReceiver {
public:
    void Init(std::string_view developerKey, std::string_view applicationId);

    // Such a device reports no milestones.
    bool IsLowDevice() const { return deviceMemory < 3; }

    void onConversionDataSuccess(std::string_view conversionData) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view attributionData) override;
    void onAppOpenAttributionFailure(std::string_view error) override;

    bool isDebug = false;
    bool getConversionData = true;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool CheckKeys() const;
    void InitAF();
    void CheckAdvice();
    void CheckUploadOnLineTime();
    void CheckUploadAllAdCount();

    std::string devKey; // A secret: never log it.
    std::string appID;
    int deviceMemory = 0; // Gigabytes.
};

}
