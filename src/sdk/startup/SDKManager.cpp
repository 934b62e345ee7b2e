/*
 * Starts the outside services in a fixed order when the manager is created, and lets go of the ads
 * when it is destroyed. Some services are called directly, while attribution and the online
 * configuration live as components on nodes of their own.
 */
#include "sdk/startup/SDKManager.h"

#include "device/CrashReporter.h"
#include "device/EventAnalytics.h"
#include "sdk/ads/AdsController.h"
#include "sdk/ads/AdsPlatformBase.h"
#include "sdk/analytics/AFManager.h"
#include "sdk/analytics/QRVController.h"
#include "sdk/config/OnLineConfig.h"
#include "sdk/startup/SDKID.h"

namespace sdk {

void SDKManager::InitSDK()
{
    // The identifiers come first, as they are empty until then. The crash reporter follows, to
    // cover the later starts, and analytics precedes the ads, which report to it.
    InitSDKID();
    InitBugly();
    InitQRV();
    InitAppsFlyer();
    InitFireBase();
    InitTradPlusAds();
    InitOnLineConfig();
}

void SDKManager::InitSDKID()
{
    SDKID::InitIDs();
}

void SDKManager::InitBugly()
{
    auto& reporter = Service<device::CrashReporter>();
    reporter.SetDebugOutput(false);
    reporter.EnableExceptionHandler();
}

bool SDKManager::IsCrashReporterReady()
{
    return Service<device::CrashReporter>().IsInitialized();
}

void SDKManager::InitQRV()
{
    QRVController::Init();
}

void SDKManager::InitAppsFlyer()
{
    Node::Create("AFManager").Add<AFManager>();
}

void SDKManager::InitFireBase()
{
    Service<device::EventAnalytics>().SetCollectionEnabled(true);
}

void SDKManager::InitTradPlusAds()
{
    AdsController::Init();
}

void SDKManager::InitOnLineConfig()
{
    Node::Create("OnLineConfig").Add<OnLineConfig>();
}

void SDKManager::OnFocus(bool hasFocus)
{
    QRVController::OnFocus(hasFocus);
}

// The ad network's thread must fall silent while analytics, which it reports to, is still there.
void SDKManager::OnDestroy()
{
    AdsController::SetAdsInstance(nullptr);
}

}
