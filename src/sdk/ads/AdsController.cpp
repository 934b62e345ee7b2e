/*
 * Carries every ad request from the game to the installed adapter and brings the outcome back to
 * the game thread. PlayRewardAd and PlayInsertAd check the shared State, mark an ad as playing and
 * hand over. The adapter answers through an OnClose or OnInsertAdFailed method, which may run on
 * another thread and therefore only posts its work. That work pays or counts, and clears the
 * playing flag after a short rest. Init must come first, since until then ads count as off.
 */
#include "sdk/ads/AdsController.h"

#include "engine/core/GameThread.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Localization.h"
#include "framework/ui/Toast.h"
#include "game/data/Terms.h"
#include "game/save/LocalData.h"
#include "sdk/ads/AdsTpPlatform.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/native/NativeController.h"
#include "sdk/startup/GameConfig.h"
#include "sdk/startup/SDKID.h"

namespace sdk {
namespace {

// Both guards count unscaled time, since videos are also offered while the game stands still.
constexpr double SecondsBetweenRequests = 2;
constexpr auto RestAfterAnAd = 500ms;

struct State {
    bool insertAdSwitch = true;
    float insertAdInterval = 0;
    bool skipAd = true;
    bool isPlayingInsertAd = false;
    bool isPlayingRewardAd = false;
    double lastRequestRewardAdTime = 0;
    double lastAdOverTime = 0;
    Callback<> rewardAdCallback;
    std::string rewardAdSource;
    // Taken when State is built, so the first use of Ads() has to be on the game thread.
    const GameThread mainThreadSyncContext = GameThread::Current();
    std::unique_ptr<AdsPlatformBase> adsInstance;
};

State& Ads()
{
    return Static<State>();
}

double Now()
{
    return Time::Now(Clock::Unscaled);
}

bool AdsAreOn()
{
    return !Ads().skipAd && Ads().adsInstance && GameConfig::Instance().haveAd;
}

void Post(std::function<void()> step)
{
    Ads().mainThreadSyncContext.Post(Lifetime::Forever(), std::move(step));
}

// The native side hears the two flags combined: clearing one while the other is still set reports
// true again.
void SetPlaying(bool State::*flag, bool value)
{
    Ads().*flag = value;
    NativeController::SetIsPlayingRewardAdOrInsertAd(AdsController::GetIsPlayingRewardAdOrInsertAd());
}

Task<> StopPlaying(bool State::*flag)
{
    Ads().lastAdOverTime = Now();
    // The flag outlasts the ad by this rest, during which a new video request is dropped without a
    // message.
    co_await Delay(RestAfterAnAd, Clock::Unscaled);
    SetPlaying(flag, false);
}

void Report(RewardAdEventType type)
{
    AnalyticsController::UploadRewardAdEvent(type, Ads().rewardAdSource);
}

void SayThereIsNoVideo()
{
    ToastManager::ShowToast(Localization::Translate(Terms::NoVideo));
}

void PayReward()
{
    LocalData::AddTaskProgressCountByType(TaskType::观看x次广告);
    Report(RewardAdEventType::成功领奖);
    Ads().rewardAdCallback();
    SDKLocalData::SetRewardAdShowedCount(SDKLocalData::RewardAdShowedCount() + 1);
}

}

void AdsController::Init()
{
    Ads().skipAd = false;
    InitAds(std::make_unique<AdsTpPlatform>());
    Ads().lastAdOverTime = Now();
}

void AdsController::InitAds(std::unique_ptr<AdsPlatformBase> adsCommon)
{
    const SDKID& ids = SDKID::Current();
    if (ids.TpRewardVideoId.empty() || ids.TpInsertId.empty() || ids.TpBannerId.empty())
        Log::Error("请在菜单栏【SDK】中检查各广告的ID"); // Check the ids of the ad units.
    // A later adapter is not installed, and is destroyed when `adsCommon` goes out of scope.
    if (AdsInstance())
        return;

    AdsPlatformBase& adapter = *adsCommon;
    SetAdsInstance(std::move(adsCommon));
    adapter.InitAdId(ids.TpRewardVideoId, ids.TpInsertId, ids.TpBannerId, ids.TpSpId);
    adapter.InitRewardAd();
    adapter.InitInsertAd();
    adapter.InitBanner();
}

AdsPlatformBase* AdsController::AdsInstance()
{
    return Ads().adsInstance.get();
}

void AdsController::SetAdsInstance(std::unique_ptr<AdsPlatformBase> value)
{
    Ads().adsInstance = std::move(value);
}

const GameThread& AdsController::MainThreadSyncContext()
{
    return Ads().mainThreadSyncContext;
}

void AdsController::PlayRewardAd(Callback<> callBack, std::string_view source)
{
    State& ads = Ads();
    // A request during a video must not replace the callback that is still to be paid, so it
    // leaves before anything is stored.
    if (ads.isPlayingRewardAd)
        return;
    // After a request at 10.0 s that found no video, one at 11.5 s is turned away without asking
    // the adapter, while one at 12.0 s goes through.
    if (Now() - ads.lastRequestRewardAdTime < SecondsBetweenRequests)
        return SayThereIsNoVideo();

    ads.rewardAdCallback = std::move(callBack);
    ads.rewardAdSource = source;
    Report(RewardAdEventType::点击按钮);
    if (!AdsAreOn())
        return OnCloseRewardAd(true);

    ads.lastRequestRewardAdTime = Now();
    if (!IsRewardAdReady()) {
        Report(RewardAdEventType::无广告);
        return SayThereIsNoVideo();
    }
    SetPlaying(&State::isPlayingRewardAd, true);
    Report(RewardAdEventType::播放广告);
    ads.adsInstance->PlayRewardAd(OnCloseRewardAd, source);
}

void AdsController::ForeseeRewardAd()
{
    if (AdsAreOn())
        AdsInstance()->ForeseeRewardAd();
}

void AdsController::ForeseeInsertAd()
{
    if (AdsAreOn() && Ads().insertAdSwitch)
        AdsInstance()->ForeseeInsertAd();
}

void AdsController::OnCloseRewardAd(bool haveReward)
{
    Post([haveReward] {
        // Lifts the wait between requests, so that after a finished video only the rest in
        // StopPlaying holds back the next. Payment does not wait for that rest.
        Ads().lastRequestRewardAdTime = 0;
        Run(Lifetime::Forever(), StopPlaying(&State::isPlayingRewardAd));
        if (haveReward)
            PayReward();
        Report(RewardAdEventType::关闭广告);
    });
}

bool AdsController::PlayInsertAd(std::string_view source)
{
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::检查插屏是否可播, source);
    if (!AdsAreOn() || !Ads().insertAdSwitch)
        return false;

    // Sent only once ads and the interstitial switch are both on, so it counts fewer cases than
    // the check above.
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::需要播放插屏, source);
    if (!IsInsertAdReady()) {
        AnalyticsController::UploadInsertAdEvent(InsertAdEventType::无广告, source);
        return false;
    }
    SetPlaying(&State::isPlayingInsertAd, true);
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::播放广告, source);
    AdsInstance()->PlayInsertAd(OnCloseInsertAd, source);
    return true;
}

void AdsController::OnCloseInsertAd()
{
    Post([] {
        Run(Lifetime::Forever(), StopPlaying(&State::isPlayingInsertAd));
        SDKLocalData::SetIntsertAdShowedCount(SDKLocalData::IntsertAdShowedCount() + 1);
    });
}

void AdsController::OnInsertAdFailed()
{
    // Ends the ad as a normal close does, but leaves the count of interstitials shown unchanged.
    Post([] { Run(Lifetime::Forever(), StopPlaying(&State::isPlayingInsertAd)); });
}

void AdsController::ShowBanner()
{
    if (!AdsAreOn())
        return;
    if (IsBannerReady())
        AdsInstance()->ShowBanner();
    else
        AdsInstance()->isAutoShowBanner = true;
}

void AdsController::HideBanner()
{
    if (!AdsAreOn())
        return;
    // Cleared as well as hiding, or a banner that is still loading would appear later.
    AdsInstance()->isAutoShowBanner = false;
    AdsInstance()->HideBanner();
}

bool AdsController::IsRewardAdReady()
{
    return AdsInstance() && AdsInstance()->IsRewardAdReady();
}

bool AdsController::IsInsertAdReady()
{
    return AdsInstance() && AdsInstance()->IsInsertAdReady();
}

bool AdsController::IsBannerReady()
{
    return AdsInstance() && AdsInstance()->IsBannerReady();
}

void AdsController::SetInsertAdSwitch(bool value)
{
    Log::Info("设置插屏开关：{}", value ? "True" : "False"); // The interstitial switch is set.
    // Affects interstitials alone: videos and banners do not look at it.
    Ads().insertAdSwitch = value;
}

bool AdsController::GetIsPlayingRewardAdOrInsertAd()
{
    return Ads().isPlayingInsertAd || Ads().isPlayingRewardAd;
}

}
