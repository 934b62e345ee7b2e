#pragma once

#include "framework/util/MonoSingleton.h"
#include "sdk/Prelude.h"

namespace sdk {

// Starts the outside services, each to its end before the next, and tells analytics of changes of focus.
class SDKManager final : public MonoSingleton<SDKManager> {
public:
    // Whether the crash reporter has started and keeps its record.
    static bool IsCrashReporterReady();

private:
    void OnCreate() override { InitSDK(); }
    void OnDestroy() override;
    void OnFocus(bool hasFocus) override;

    static void InitSDK();
    static void InitSDKID();
    static void InitBugly();
    static void InitQRV();
    static void InitAppsFlyer();
    static void InitFireBase();
    static void InitTradPlusAds();
    static void InitOnLineConfig();
};

}
