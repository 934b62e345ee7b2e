#pragma once

#include "engine/data/Json.h"
#include "game/data/GameEnums.h"
#include "sdk/Prelude.h"

#include <initializer_list>

namespace game {
struct LevelReport;
}

namespace sdk {

enum class RewardAdEventType {
    展示按钮, // The button is shown.
    点击按钮, // The button was tapped.
    无广告,   // There is no ad.
    播放广告, // The ad plays.
    成功领奖, // The reward was earned.
    关闭广告, // The ad was closed.
};

enum class InsertAdEventType {
    检查插屏是否可播, // An interstitial was asked for.
    需要播放插屏,     // It is allowed to play.
    无广告,           // There is no ad.
    播放广告,         // It is shown.
};

// The catalogue of events and user properties. Callers pass the game's values; the names, the keys and their order,
// on which the dashboards rely, are fixed here.
class AnalyticsController {
public:
    static void Event(std::string_view eventID);
    static void Event(std::string_view eventID, std::string_view propertyKey, std::string_view propertyValue);
    static void Event(std::string_view eventID, Json::Members dic);

    // Keys and values in turn.
    template <class... Items>
        requires(sizeof...(Items) > 0 && (std::constructible_from<Json, const Items&> && ...) &&
                 !(std::same_as<Items, Json::Members> || ...))
    static void Event(std::string_view eventID, const Items&... args)
    {
        EventOfPairs(eventID, {Json(args)...});
    }

    static int GetCurrentLevel();

    static void UploadLoadingStartEvent(int currentVersionLaunchCount, bool isInstalledFirstLaunch,
                                        bool isTodayFirstLaunch);
    static void UploadLoadingOverEvent(float loadingTime);

    static void UploadOpenShopEvent(std::string_view openType);
    static void UploadOpenOffLineRewardPanelEvent();
    static void UploadClickHomeButtonEvent(std::string_view source);

    static void UploadOpenPraisePanelEvent();
    static void UploadClosePraisePanelEvent(int star);
    static void UploadReceivedTaskRewardEvent(int taskId, int gameLevel, int mergeLevel);
    static void UploadGuide(std::string_view source);
    static void UploadWinPanelSelectRewardEvent(int level, std::string_view rewardType);
    // "是" (yes) when a video has tripled it, else "否" (no).
    static void UploadGetOffLineRewardEvent(std::string_view more);

    // Also marks the level as opened.
    static void UploadLevelStartEvent(int level, int roleLevel, int homeTime);
    static void UploadLevelProgressEvent(int level, int wave, int waveTime);
    static void UploadLevelReviveEvent(int level, int wave);
    static void UploadLevelFailEvent(const LevelReport& report, int wave);
    static void UploadLevelCompletedEvent(const LevelReport& report, std::string_view passType);

    static void UploadBuyRoleEvent(std::string_view openType, int roleLevel, BuyType costType, int buyCount);
    static void UploadBuyPropEvent(std::string_view openType, int propId);
    static void UploadMergeRoleEvent(int roleLevel);
    static void UploadDeleteRoleEvent(int roleLevel);

    static void UploadRewardAdEvent(RewardAdEventType type, std::string_view source);
    static void UploadInsertAdEvent(InsertAdEventType type, std::string_view source);

    static void SetCurrentLevelProperty(int level);
    static void SetABTest1GroupProperty(std::string_view group);
    static void SetABTest2GroupProperty(std::string_view group);
    static void SetFirstInstallVersionProperty(std::string_view version);
    static void SetCurrentInstallVersionProperty(std::string_view version);
    static void SetAfSourceProperty(std::string_view source);
    static void SetDeviceMemorySizeProperty(int value);
    static void SetDeviceIsPadProperty(bool value);
    static void SetTotalGameTimeProperty(int time);

private:
    static void EventOfPairs(std::string_view eventID, std::initializer_list<Json> args);
};

}
