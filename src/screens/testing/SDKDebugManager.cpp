/*
 * Shows the state of each outside service as coloured text and offers buttons that try the device
 * and ad functions. States reach the flags in three ways: OnStart presumes the two analytics
 * services are running, SetSDKState hears the start events, and Update asks after the crash
 * reporter. Update then writes all the flags to their texts in every frame, so a handler need only
 * set a flag. Flags are never cleared, so a service once shown as started stays so.
 */
#include "screens/testing/SDKDebugManager.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "sdk/ads/AdsController.h"
#include "sdk/native/DeviceUtils.h"
#include "sdk/startup/SDKManager.h"

namespace screens {

void SDKDebugManager::ReadFields(Fields& fields)
{
    fields.Need("buglyStateText", buglyStateText);
    fields.Need("afStateText", afStateText);
    fields.Need("firebaseStateText", firebaseStateText);
    fields.Need("qrvStateText", qrvStateText);
    fields.Need("tpStateText", tpStateText);
    fields.Need("rewardAdStateText", rewardAdStateText);
    fields.Need("insertAdStateText", insertAdStateText);
    fields.Need("bannerStateText", bannerStateText);
}

void SDKDebugManager::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickPlayShortVibrateButton", &SDKDebugManager::OnClickPlayShortVibrateButton);
    handlers.Add("OnClickPlayMidVibrateButton", &SDKDebugManager::OnClickPlayMidVibrateButton);
    handlers.Add("OnClickPlayLongVibrateButton", &SDKDebugManager::OnClickPlayLongVibrateButton);
    handlers.Add("OnClickPlayInsertAdButton", &SDKDebugManager::OnClickPlayInsertAdButton);
    handlers.Add("OnClickPlayRewardAdButton", &SDKDebugManager::OnClickPlayRewardAdButton);
    handlers.Add("OnClickGetNetworkButton", &SDKDebugManager::OnClickGetNetworkButton);
}

void SDKDebugManager::OnStart()
{
    // Neither analytics service announces its start.
    firebaseState = qrvState = true;
    EventCenter::AddListener<SDKInitSuccessType>(SDKInitType::InitSuccess, {this, &SDKDebugManager::SetSDKState});
    // Remembered so that OnDestroy removes the listener only if OnStart had added it.
    isListening = true;
    DebugDeviceInfos();
}

void SDKDebugManager::OnDestroy()
{
    if (isListening)
        EventCenter::RemoveListener<SDKInitSuccessType>(SDKInitType::InitSuccess,
                                                        {this, &SDKDebugManager::SetSDKState});
}

void SDKDebugManager::SetSDKState(SDKInitSuccessType adType)
{
    switch (adType) {
    case SDKInitSuccessType::AfInitSuccess:
        afState = true;
        break;
    case SDKInitSuccessType::RewardInitSuccess:
        // A start of any ad kind also proves that the mediation beneath it is up. If only the
        // banner has started, `tpState` and `bannerState` are true and the other two ad flags stay
        // as they were.
        tpState = rewardAdState = true;
        break;
    case SDKInitSuccessType::InsertInitSuccess:
        tpState = insertAdState = true;
        break;
    case SDKInitSuccessType::BannerInitSuccess:
        tpState = bannerState = true;
        break;
    }
}

void SDKDebugManager::Update()
{
    // Polled, as no event for it is handled here. Once it is true, the short circuit stops further
    // queries.
    buglyState = buglyState || SDKManager::IsCrashReporterReady();
    SetTextState(*buglyStateText, buglyState);
    SetTextState(*afStateText, afState);
    SetTextState(*firebaseStateText, firebaseState);
    SetTextState(*qrvStateText, qrvState);
    SetTextState(*tpStateText, tpState);
    SetTextState(*rewardAdStateText, rewardAdState);
    SetTextState(*insertAdStateText, insertAdState);
    SetTextState(*bannerStateText, bannerState);
}

void SDKDebugManager::SetTextState(Text& comp, bool state)
{
    // The failure text also covers a service that simply has not reported yet, so it is what most
    // rows show at first.
    comp.SetText(state ? "成功" : "失败"); // Success, failure.
    comp.SetColor(state ? Color{0.12f, 0.65f, 0.05f, 1} : Color{0.65f, 0.05f, 0.07f, 1});
}

void SDKDebugManager::DebugDeviceInfos()
{
    // The labels below read, in order: device id, maker, brand, processor, model, country, whether
    // it is a tablet, network type, service provider, memory, release channel and system language.
    Log::Info("设备ID：{}", NativeController::GetDeviceId());
    Log::Info("设备制造商：{}", NativeController::GetDeviceManu());
    Log::Info("设备品牌：{}", NativeController::GetDeviceBrand());
    Log::Info("设备处理器：{}", NativeController::GetDeviceBoard());
    Log::Info("设备型号：{}", NativeController::GetDeviceModel());
    Log::Info("国家：{}", NativeController::GetCountry());
    Log::Info("是否是平板：{}", NativeController::GetIsTablet() ? "True" : "False");
    Log::Info("当前网络类型：{}", NativeController::GetNetwork());
    Log::Info("服务提供商：{}", NativeController::GetProvider());
    Log::Info("设备内存：{}", DeviceUtils::GetDeviceMemory());
    Log::Info("项目发行渠道：{}", DeviceUtils::GetProjectChannelSource());
    Log::Info("系统语言：{}", NativeController::GetLanguage());
}

void SDKDebugManager::OnClickPlayShortVibrateButton()
{
    NativeController::PlayVibrate(VibrateType::Short);
}

void SDKDebugManager::OnClickPlayMidVibrateButton()
{
    NativeController::PlayVibrate(VibrateType::Medium);
}

void SDKDebugManager::OnClickPlayLongVibrateButton()
{
    NativeController::PlayVibrate(VibrateType::Long);
}

void SDKDebugManager::OnClickPlayInsertAdButton()
{
    // The result is ignored, so the button gives no sign of its own when no interstitial is shown.
    AdsController::PlayInsertAd("");
}

void SDKDebugManager::OnClickPlayRewardAdButton()
{
    // The callback pays nothing, but a granted video still counts towards the ad-watching task and
    // the number of videos shown.
    AdsController::PlayRewardAd({this, [] {}}, "");
}

void SDKDebugManager::OnClickGetNetworkButton()
{
    Log::Info("{}", NativeController::GetNetwork());
}

}
