#pragma once

#include "sdk/Prelude.h"

namespace sdk {

// What AdsController needs of an ad network. By itself it is a network without ads. Game thread only.
class AdsPlatformBase : public Object {
public:
    virtual void InitAdId(std::string_view rewardAdId, std::string_view insertAdId, std::string_view bannerAdId,
                          std::string_view splashAdId);

    virtual void InitRewardAd() {}
    virtual bool IsRewardAdReady() const { return false; }
    virtual void PlayRewardAd(Callback<bool> callBack, std::string_view sceneId);

    virtual void InitInsertAd() {}
    virtual bool IsInsertAdReady() const { return false; }
    virtual void PlayInsertAd(Callback<> callBack, std::string_view sceneId);

    virtual void InitBanner() {}
    virtual bool IsBannerReady() const { return false; }
    virtual void ShowBanner() { isAutoShowBanner = true; }
    virtual void HideBanner() { isAutoShowBanner = false; }

    // Readies what the ad will show, where the network draws it in the game's window.
    virtual void ForeseeRewardAd() {}
    virtual void ForeseeInsertAd() {}

    static std::string ColorLog(std::string_view str);
    static void DebugLog(std::string_view message);

    bool isAutoShowBanner = false; // A banner that loads later obeys it.

protected:
    // Set before the first ad is loaded and never again, so any thread may read them.
    std::string rewardId;
    std::string insertId;
    std::string bannerId;
    std::string spId;

    Callback<bool> videoCall;
    std::string videoSceneId;
    bool haveReward = false;

    Callback<> insertCall;
    std::string insertSceneId;
};

}
