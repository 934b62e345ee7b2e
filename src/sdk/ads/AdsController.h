#pragma once

#include "sdk/Prelude.h"

namespace engine {
class GameThread;
}

namespace sdk {

class AdsPlatformBase;

// The one door to ads. A `source` is the name of the placement, under which analytics hears of each step.
class AdsController {
public:
    static void Init();

    // Installs the first adapter it is given, and lets it load its ads.
    static void InitAds(std::unique_ptr<AdsPlatformBase> adsCommon);

    // Null before Init. Dropping the adapter silences the network's thread.
    static AdsPlatformBase* AdsInstance();
    static void SetAdsInstance(std::unique_ptr<AdsPlatformBase> value);

    // The callback runs in a later frame, once the video was watched to its end or if ads are off, and otherwise never.
    // The player is told when there is no video.
    static void PlayRewardAd(Callback<> callBack, std::string_view source);

    // Whether one is now being shown. Nobody waits for it.
    static bool PlayInsertAd(std::string_view source);

    // Now, or as soon as it has loaded.
    static void ShowBanner();
    static void HideBanner();

    // Readies what a video or an interstitial will show, so that it comes whole the moment it is asked for. Called
    // while the screen that can ask for one is idle.
    static void ForeseeRewardAd();
    static void ForeseeInsertAd();

    static bool IsRewardAdReady();
    static bool IsInsertAdReady();
    static bool IsBannerReady();

    static void SetInsertAdSwitch(bool value);
    static bool GetIsPlayingRewardAdOrInsertAd();

    // The ad network's code for the top centre.
    static constexpr int GetBannerPosition() { return 1; }

    // How the adapter ends a request, on any thread. The work follows early in the next frame.
    static void OnCloseRewardAd(bool haveReward);
    static void OnCloseInsertAd();
    static void OnInsertAdFailed();

    static const GameThread& MainThreadSyncContext();
};

}
