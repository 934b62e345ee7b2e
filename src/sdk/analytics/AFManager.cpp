/*
 * Sets the attribution service going and then works from callbacks: a timer for time played, an
 * event for ads watched, and the service's own answers. OnCreate registers for the ad count and
 * calls Init, which goes on to InitAF only with a developer key. InitAF starts the service, reads
 * the device's memory and sets the timer. The memory decides whether milestones are sent, and as
 * it starts at 0, a device counts as low until CheckAdvice has run.
 */
#include "sdk/analytics/AFManager.h"

#include "engine/core/Strings.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/Timer.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/native/DeviceUtils.h"
#include "sdk/startup/SDKID.h"
#include "sdk/startup/SDKInitType.h"

namespace sdk {
namespace {

// Time is reported at 5, 10, 15 and so on up to 60 minutes.
constexpr int SecondsPerMilestone = 300;
constexpr int LastMilestoneSeconds = 3600;
constexpr int AdsPerMilestone = 5;
constexpr int LastMilestoneAds = 45;

device::Attribution& Attribution()
{
    return Service<device::Attribution>();
}

// Also settles whether the player is organic. An answer that does not say gives "", and leaves that as it was.
std::string TakeInstallSource(const Json& conversion)
{
    const Json& status = conversion["af_status"];
    if (status.IsNull())
        return "";
    // Compared in lower case, so that "Organic" matches too.
    if (ToLower(status.ToText()) == "organic") {
        SDKLocalData::SetIsNatureUser(true);
        return "organic";
    }

    const Json& mediaSource = conversion["media_source"];
    if (mediaSource.IsNull())
        return "";
    // Written only once a media source is known, so an incomplete answer cannot turn an organic
    // player into a paid one.
    SDKLocalData::SetIsNatureUser(false);
    return ToLower(mediaSource.ToText());
}

}

void AFManager::OnCreate()
{
    EventCenter::AddListener(AdsEvent::广告次数变化, {this, &AFManager::CheckUploadAllAdCount});
    Init(SDKID::Current().AfDevKey, SDKID::Current().AfAppId);
}

void AFManager::OnDestroy()
{
    EventCenter::RemoveListener(AdsEvent::广告次数变化, {this, &AFManager::CheckUploadAllAdCount});
}

void AFManager::Init(std::string_view developerKey, std::string_view applicationId)
{
    devKey = developerKey;
    appID = applicationId;
    // Without a key the memory stays 0, so IsLowDevice also keeps CheckUploadAllAdCount from
    // sending to a service that was not started.
    if (CheckKeys())
        InitAF();
}

// Only the developer key is required; an empty appID does not stop the start.
bool AFManager::CheckKeys() const
{
    if (devKey.empty())
        Log::Error("请在菜单栏【SDK】中检查AfDevKey"); // Check the developer key.
    return !devKey.empty();
}

void AFManager::InitAF()
{
    Attribution().SetDebugLog(isDebug);
    Attribution().SetHost("", Attribution().StandardHost());
    // A null receiver means that no conversion data is asked for. Both this flag and isDebug are
    // read only here, so a change after Init has no effect.
    Attribution().Initialize(devKey, appID, getConversionData ? &GetNode() : nullptr);
    Attribution().Start();

    // Has to come before the timer, whose check depends on the memory read here.
    CheckAdvice();
    if (SDKLocalData::TotalOnLineTime() < LastMilestoneSeconds)
        Timer::SetInterval(1, {this, &AFManager::CheckUploadOnLineTime});
}

void AFManager::CheckAdvice()
{
    deviceMemory = DeviceUtils::GetDeviceMemory();
    Log::Info("[AF]设备内存{}G", deviceMemory); // The device's memory.
    AnalyticsController::SetDeviceMemorySizeProperty(deviceMemory);

    const bool isTablet = NativeController::GetIsTablet();
    Log::Info("[AF]设备{}", isTablet ? "是平板" : "是手机"); // The device is a tablet, or a phone.
    AnalyticsController::SetDeviceIsPadProperty(isTablet);
}

void AFManager::CheckUploadOnLineTime()
{
    if (IsLowDevice())
        return;

    const int seconds = SDKLocalData::TotalOnLineTime();
    // The limit itself still counts: 3600 seconds reports 60 minutes, and a later tick, with the
    // total above it, ends the timer.
    if (seconds > LastMilestoneSeconds)
        return Timer::ClearTimer(Callback(this, &AFManager::CheckUploadOnLineTime));
    // Zero is a multiple of 300 as well, so it is ruled out by itself. The total has to be seen at
    // the exact multiple, which is why the timer runs every second.
    if (seconds == 0 || seconds % SecondsPerMilestone != 0)
        return;

    // 900 seconds become 15, sent as "online_time_Lv.15".
    const int minutes = seconds / 60;
    Log::Info("[AF]上报用户时长:{}", minutes); // Reporting the time played.
    Attribution().SendEvent(fmt::format("online_time_Lv.{}", minutes), {});
}

void AFManager::CheckUploadAllAdCount()
{
    // Both kinds count together: 4 interstitials and 6 videos send "video_count_10".
    const int count = SDKLocalData::IntsertAdShowedCount() + SDKLocalData::RewardAdShowedCount();
    if (IsLowDevice() || count > LastMilestoneAds || count % AdsPerMilestone != 0)
        return;

    Log::Info("[AF]上报总广告次数：{}", count); // Reporting the ads watched.
    Attribution().SendEvent(fmt::format("video_count_{}", count), {});
}

void AFManager::onConversionDataSuccess(std::string_view conversionData)
{
    // Announced before the answer is read, so even one that yields nothing counts as a successful
    // start.
    EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::AfInitSuccess);
    Attribution().WriteLog("didReceiveConversionData", conversionData);
    if (const Json::Members conversion = Attribution().ParseCallback(conversionData); !conversion.empty())
        AnalyticsController::SetAfSourceProperty(TakeInstallSource(conversion));
}

// A failure is only logged; the organic flag and the source property stay as they were.
void AFManager::onConversionDataFail(std::string_view error)
{
    Attribution().WriteLog("didReceiveConversionDataWithError", error);
}

void AFManager::onAppOpenAttribution(std::string_view attributionData)
{
    Attribution().WriteLog("onAppOpenAttribution", attributionData);
}

void AFManager::onAppOpenAttributionFailure(std::string_view error)
{
    Attribution().WriteLog("onAppOpenAttributionFailure", error);
}

}
