/*
 * Keeps the ad unit ids, and the callback and scene of the latest request of each kind. The base
 * versions show nothing and never call back.
 */
#include "sdk/ads/AdsPlatformBase.h"

namespace sdk {

void AdsPlatformBase::InitAdId(std::string_view rewardAdId, std::string_view insertAdId, std::string_view bannerAdId,
                               std::string_view splashAdId)
{
    rewardId = rewardAdId;
    insertId = insertAdId;
    bannerId = bannerAdId;
    spId = splashAdId;
}

void AdsPlatformBase::PlayRewardAd(Callback<bool> callBack, std::string_view sceneId)
{
    videoCall = std::move(callBack);
    videoSceneId = sceneId;
    // Cleared for each request, so that a reward earned in an earlier video does not count for
    // this one.
    haveReward = false;
}

void AdsPlatformBase::PlayInsertAd(Callback<> callBack, std::string_view sceneId)
{
    insertCall = std::move(callBack);
    insertSceneId = sceneId;
}

std::string AdsPlatformBase::ColorLog(std::string_view str)
{
    return fmt::format("<color=#DE900Aff>{}</color>", str);
}

void AdsPlatformBase::DebugLog(std::string_view message)
{
    Log::Info("{}", ColorLog(message));
}

}
