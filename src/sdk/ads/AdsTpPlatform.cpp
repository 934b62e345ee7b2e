/*
 * Loads and shows rewarded videos, interstitials and a banner, and passes their outcome back to
 * the game. An Init method registers the handler for its kind, then asks for a load; a Play or
 * Show method goes to the base class first and to the network second. Notices return through
 * Listen to the handler of their kind. For the two full-screen kinds, a close or a failed show
 * ends in EndRewardAd or EndInsertAd, which settles the stored callback. InitAdId comes first,
 * since loads, checks and shows go by the ad ids.
 */
#include "sdk/ads/AdsTpPlatform.h"

#include "engine/core/GameThread.h"
#include "framework/events/EventCenter.h"
#include "sdk/ads/AdsController.h"
#include "sdk/startup/SDKInitType.h"

namespace sdk {
namespace {

using device::AdKind;
using device::AdNotice;
using enum AdNotice::Type;

// Being constexpr, this needs a GetBannerPosition that can be worked out at compile time.
constexpr device::AdOptions BannerOptions{.width = 320, .height = 50, .position = AdsController::GetBannerPosition()};

// Broadcasts at each Loaded notice, so a listener may hear the same type more than once.
void AnnounceLoaded(SDKInitSuccessType type, std::string_view what, const AdNotice& notice)
{
    EventCenter::Broadcast(SDKInitType::InitSuccess, type);
    AdsPlatformBase::DebugLog(fmt::format("{}加载成功:{}", what, notice.adUnitId)); // It has loaded.
}

void Warn(std::string_view failure, const AdNotice& notice)
{
    Log::Warning("{}，adunit:{}，error: {}", failure, notice.adUnitId, notice.error.Write());
}

}

// The listeners capture this, so the network has to drop them before the object is gone.
AdsTpPlatform::~AdsTpPlatform()
{
    // One that was never installed must leave the listeners of the one that was.
    if (isListening)
        network.RemoveListeners();
}

void AdsTpPlatform::InitAdId(std::string_view rewardAdId, std::string_view insertAdId, std::string_view bannerAdId,
                             std::string_view splashAdId)
{
    AdsPlatformBase::InitAdId(rewardAdId, insertAdId, bannerAdId, splashAdId);
    network.SetImpressionListener([this](const Json& adInfo) { OnGlobalAdImpression(adInfo); });
    // From here on the destructor owes the network a RemoveListeners.
    isListening = true;
}

void AdsTpPlatform::Listen(AdKind kind, void (AdsTpPlatform::*handler)(const AdNotice&))
{
    network.SetListener(kind, [this, handler](const AdNotice& notice) {
        // The notice is captured by value, because the reference may no longer hold once the
        // posted call runs. The stored life ties that call to this object.
        AdsController::MainThreadSyncContext().Post(life, [this, handler, notice] { (this->*handler)(notice); });
    });
}

void AdsTpPlatform::InitRewardAd()
{
    // The handler is registered before the load starts, so that an early result finds it in place.
    Listen(AdKind::RewardedVideo, &AdsTpPlatform::OnRewardAdNotice);
    network.Load(AdKind::RewardedVideo, rewardId, {});
}

bool AdsTpPlatform::IsRewardAdReady() const
{
    return network.IsReady(AdKind::RewardedVideo, rewardId);
}

void AdsTpPlatform::PlayRewardAd(Callback<bool> callBack, std::string_view sceneId)
{
    // The callback has to be handed over before Show, since a failed show or a close will look for
    // it. The scene goes to the base class only; the network gets an empty one.
    AdsPlatformBase::PlayRewardAd(std::move(callBack), sceneId);
    network.Show(AdKind::RewardedVideo, rewardId, "");
}

void AdsTpPlatform::OnRewardAdNotice(const AdNotice& notice)
{
    switch (notice.type) {
    case Loaded:
        return AnnounceLoaded(SDKInitSuccessType::RewardInitSuccess, "视频广告", notice); // The video.
    case LoadFailed:
        return Warn("视频广告加载失败", notice);
    case Impression:
        return DebugLog("视频广告开始展示");
    case ShowFailed:
        Warn("视频广告播放失败", notice);
        return EndRewardAd(false);
    case Clicked:
        return DebugLog("视频广告被点击");
    case Reward:
        // Only noted here; the callback waits for Closed. Reward and then Closed answers true,
        // while Closed without a Reward answers false.
        haveReward = true;
        return DebugLog("视频广告播放完成获取奖励");
    case Closed:
        if (!haveReward)
            DebugLog("视频广告手动关闭"); // Closed by hand.
        return EndRewardAd(haveReward);
    }
}

void AdsTpPlatform::EndRewardAd(bool isRewarded)
{
    videoSceneId.clear();
    // The member is emptied before the call, so a callback that starts the next video can store a
    // new one without losing it here.
    std::exchange(videoCall, {})(isRewarded);
}

void AdsTpPlatform::InitInsertAd()
{
    Log::Info("初始化插屏"); // Setting up the interstitial.
    Listen(AdKind::Interstitial, &AdsTpPlatform::OnInsertAdNotice);
    network.Load(AdKind::Interstitial, insertId, {});
}

bool AdsTpPlatform::IsInsertAdReady() const
{
    return network.IsReady(AdKind::Interstitial, insertId);
}

void AdsTpPlatform::PlayInsertAd(Callback<> callBack, std::string_view sceneId)
{
    AdsPlatformBase::PlayInsertAd(std::move(callBack), sceneId);
    network.Show(AdKind::Interstitial, insertId, "");
}

void AdsTpPlatform::OnInsertAdNotice(const AdNotice& notice)
{
    switch (notice.type) {
    case Loaded:
        return AnnounceLoaded(SDKInitSuccessType::InsertInitSuccess, "插屏广告", notice); // The interstitial.
    case LoadFailed:
        return Warn("插屏广告加载失败", notice);
    case Impression:
        return DebugLog("插屏广告开始展示");
    case ShowFailed:
        Warn("插屏广告播放失败", notice);
        // A failed show gives false and a close gives true, which decides between the two endings
        // in EndInsertAd.
        return EndInsertAd(false);
    case Clicked:
        return DebugLog("插屏广告被点击");
    case Reward:
        return;
    case Closed:
        EndInsertAd(true);
        return DebugLog("插屏广告关闭");
    }
}

void AdsTpPlatform::EndInsertAd(bool wasShown)
{
    insertSceneId.clear();
    // Taken out first, for the same reason as in EndRewardAd: onClose may ask for another
    // interstitial.
    const Callback<> onClose = std::exchange(insertCall, {});
    // After a failed show the waiting callback is not run here; AdsController is told instead, and
    // only if there was one.
    if (wasShown)
        onClose();
    else if (onClose)
        AdsController::OnInsertAdFailed();
}

void AdsTpPlatform::InitBanner()
{
    Listen(AdKind::Banner, &AdsTpPlatform::OnBannerNotice);
    network.Load(AdKind::Banner, bannerId, BannerOptions);
}

bool AdsTpPlatform::IsBannerReady() const
{
    return network.IsReady(AdKind::Banner, bannerId);
}

void AdsTpPlatform::ShowBanner()
{
    AdsPlatformBase::ShowBanner();
    network.Show(AdKind::Banner, bannerId, "");
}

void AdsTpPlatform::HideBanner()
{
    AdsPlatformBase::HideBanner();
    network.HideBanner(bannerId);
}

void AdsTpPlatform::ForeseeRewardAd()
{
    network.Foresee(AdKind::RewardedVideo);
}

void AdsTpPlatform::ForeseeInsertAd()
{
    network.Foresee(AdKind::Interstitial);
}

void AdsTpPlatform::OnBannerNotice(const AdNotice& notice)
{
    switch (notice.type) {
    case Loaded:
        AnnounceLoaded(SDKInitSuccessType::BannerInitSuccess, "Banner", notice);
        // Loading alone does not settle whether the banner is seen: the flag does, each time one
        // has loaded.
        return isAutoShowBanner ? ShowBanner() : HideBanner();
    case LoadFailed:
        return Warn("Banner加载失败", notice);
    case Impression:
        return DebugLog("Banner展示成功");
    case ShowFailed:
        // No callback waits for a banner, so a failed show is logged and nothing more.
        return Warn("Banner展示失败", notice);
    case Clicked:
        return DebugLog("Banner点击");
    case Reward:
        return;
    case Closed:
        return DebugLog("Banner关闭");
    }
}

}
