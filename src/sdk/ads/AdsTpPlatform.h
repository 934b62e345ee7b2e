#pragma once

#include "device/AdNetwork.h"
#include "sdk/ads/AdsPlatformBase.h"

namespace sdk {

// Drives the ad network and reports what its ads earn (AdsTpPlatformRevenue.cpp). The network notifies on any thread;
// all but OnGlobalAdImpression is carried over to the game thread first.
class AdsTpPlatform final : public AdsPlatformBase {
public:
    ~AdsTpPlatform() override;

    void InitAdId(std::string_view rewardAdId, std::string_view insertAdId, std::string_view bannerAdId,
                  std::string_view splashAdId) override;

    void InitRewardAd() override;
    bool IsRewardAdReady() const override;
    void PlayRewardAd(Callback<bool> callBack, std::string_view sceneId) override;

    void InitInsertAd() override;
    bool IsInsertAdReady() const override;
    void PlayInsertAd(Callback<> callBack, std::string_view sceneId) override;

    void InitBanner() override;
    bool IsBannerReady() const override;
    void ShowBanner() override;
    void HideBanner() override;

    void ForeseeRewardAd() override;
    void ForeseeInsertAd() override;

    std::string_view GetAdType(std::string_view id) const;

    // A price as networks write it: a number, or a text that starts with one. All else is 0.
    static float ObjectToFloat(const Json& obj2Float);

private:
    void Listen(device::AdKind kind, void (AdsTpPlatform::*handler)(const device::AdNotice&));
    void OnRewardAdNotice(const device::AdNotice& notice);
    void OnInsertAdNotice(const device::AdNotice& notice);
    void OnBannerNotice(const device::AdNotice& notice);
    void EndRewardAd(bool isRewarded);
    void EndInsertAd(bool wasShown);

    void OnGlobalAdImpression(const Json& adInfo) const;
    void FirebaseRecvenueEvent(float price, const Json& adInfo) const;
    std::string_view AdTypeOf(const Json& adInfo) const;

    device::AdNetwork& network = Service<device::AdNetwork>();
    const Lifetime life = Life(); // Taken here, since only the game thread may ask for one.
    bool isListening = false;
};

}
