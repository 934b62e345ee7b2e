/*
 * Turns moments of the game into named events with fixed keys. An Upload method gathers its values
 * and calls an Event overload; these all lead to QRVController::OnNewEvent, which adds the day
 * counters and passes the event on. The counters' keys, "_day", "user_day" and "user_24h", are
 * therefore taken, and an event that brings one of them makes OnNewEvent throw. Hardly any state
 * is involved: only UploadLevelStartEvent writes something, the mark that a level has been opened.
 */
#include "sdk/analytics/AnalyticsController.h"

#include "game/Ports.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "sdk/analytics/QRVController.h"
#include "sdk/config/SDKLocalData.h"

#include <cmath>

namespace sdk {
namespace {

// In the order of their enumerations. Every close of a video is a "video_fail", a rewarded one too.
constexpr std::array RewardAdEvents{"video_show", "video_click",   "video_noAds",
                                    "video_play", "video_success", "video_fail"};
// Matched to InsertAdEventType by position: the third value, for no ad, is sent as "insert_nonet".
// A value added to the enumeration needs its name at the same place here.
constexpr std::array InsertAdEvents{"insert_all", "insert_select", "insert_nonet", "insert_show"};

template <class Type>
void SendAdEvent(std::span<const char* const> names, Type type, std::string_view source)
{
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the names is still sent, with an empty event name, instead of reading past the
    // array. A negative one becomes a huge index and ends the same way.
    AnalyticsController::Event(index < names.size() ? names[index] : "",
                               {{"video_name", source}, {"mode_level", AnalyticsController::GetCurrentLevel()}});
}

// What a won and a lost level report alike, around the one parameter that each has for itself.
Json::Members LevelParameters(const LevelReport& report, const Json::Member& third)
{
    // The third parameter keeps its place in the middle: the wave for a lost level, the total time
    // online for a won one.
    return {{"mode_level", report.level},
            {"_duration", report.levelTime},
            third,
            {"comat_effectiveness", report.roleLevel},
            {"model_level_param1", report.prop1Count},
            {"model_level_param2", report.prop2Count},
            {"model_level_param3", report.prop3Count},
            {"model_level_param4", report.prop4Count},
            {"collision_cnt", report.speedUpTime}};
}

}

void AnalyticsController::Event(std::string_view eventID)
{
    QRVController::OnNewEvent(eventID);
}

void AnalyticsController::Event(std::string_view eventID, std::string_view propertyKey, std::string_view propertyValue)
{
    QRVController::OnNewEvent(eventID, propertyKey, propertyValue);
}

void AnalyticsController::Event(std::string_view eventID, Json::Members dic)
{
    QRVController::OnNewEvent(eventID, std::move(dic));
}

// Serves the Event template: the items "_duration", 12 become the one parameter "_duration" with
// the value 12. An odd number of items is logged as an error and nothing is sent.
void AnalyticsController::EventOfPairs(std::string_view eventID, std::initializer_list<Json> args)
{
    if (args.size() % 2 != 0)
        return Log::Error("[BuriedPoint] Event( string eventID, params object[] args ) Error: args length % 2 != 0");

    Json::Members dic;
    // Steps by two, which stays within the list only because odd lengths were turned away above.
    for (const Json* pair = args.begin(); pair != args.end(); pair += 2)
        dic.push_back({pair[0].ToText(), pair[1]});
    Event(eventID, std::move(dic));
}

// Read from the running game at the moment of the call. Methods with a level parameter report what
// the caller passes instead.
int AnalyticsController::GetCurrentLevel()
{
    return GameManager::Instance().level;
}

// QRVController::SendAppOpen calls this at the end of its Init, once the launch count and the
// new-user flag are settled.
void AnalyticsController::UploadLoadingStartEvent(int currentVersionLaunchCount, bool isInstalledFirstLaunch,
                                                  bool isTodayFirstLaunch)
{
    Event("app_open", {{"count", currentVersionLaunchCount},
                       {"life_first", isInstalledFirstLaunch},
                       {"day_first", isTodayFirstLaunch}});
}

void AnalyticsController::UploadLoadingOverEvent(float loadingTime)
{
    // Sent as a whole number: 2.5 becomes 2 and 3.5 becomes 4.
    Event("app_home", "_duration", std::lrint(loadingTime)); // A half goes to the even neighbour.
}

void AnalyticsController::UploadOpenShopEvent(std::string_view openType)
{
    Event("ui_open", {{"ui_name", "商店"}, {"activity_mode", openType}}); // The shop.
}

void AnalyticsController::UploadOpenOffLineRewardPanelEvent()
{
    Event("ui_open", "ui_name", "离线收益"); // Offline earnings.
}

void AnalyticsController::UploadClickHomeButtonEvent(std::string_view source)
{
    Event("element_use", "ui_name", source);
}

void AnalyticsController::UploadOpenPraisePanelEvent()
{
    Event("activity_start", "activity_name", "好评"); // Rating.
}

void AnalyticsController::UploadClosePraisePanelEvent(int star)
{
    // The stars are sent as text, since "activity_param1" holds a text in the other events here as
    // well.
    Event("activity_complete", {{"activity_name", "好评"}, {"activity_param1", std::to_string(star)}});
}

void AnalyticsController::UploadReceivedTaskRewardEvent(int taskId, int gameLevel, int mergeLevel)
{
    // Shares its event name with the rating and the guide; "activity_name" tells them apart. The
    // task's id becomes text like the stars, while both levels stay numbers.
    Event("activity_complete", {{"activity_name", "任务"}, // A task.
                                {"activity_param1", std::to_string(taskId)},
                                {"mode_level", gameLevel},
                                {"comat_effectiveness", mergeLevel}});
}

void AnalyticsController::UploadGuide(std::string_view source)
{
    Event("activity_complete", {{"activity_name", "guide"}, {"activity_param1", source}});
}

void AnalyticsController::UploadWinPanelSelectRewardEvent(int level, std::string_view rewardType)
{
    Event("activity_reward", {{"activity_name", "结算"}, // A level's result.
                              {"mode_level", level},
                              {"activity_param3", rewardType}});
}

void AnalyticsController::UploadGetOffLineRewardEvent(std::string_view more)
{
    // The level is the one current when the reward is taken, as the caller passes none.
    Event("activity_reward", {{"activity_name", "离线奖励"}, // The offline reward.
                              {"activity_param1", more},
                              {"mode_level", GetCurrentLevel()}});
}

void AnalyticsController::UploadLevelStartEvent(int level, int roleLevel, int homeTime)
{
    // The mark has to be read before it is set. The first start of level 7 finds none and is sent
    // as the first time; later starts find it and are sent as another.
    const bool isFirst = !LocalData::GetLevelOpened(level);
    if (isFirst)
        LocalData::SetLevelOpened(level);
    Event("game_start", {{"mode_level", level},
                         {"activity_param1", isFirst ? "首次" : "其他"}, // The first time, or another.
                         {"comat_effectiveness", roleLevel},
                         {"_duration", homeTime}});
}

void AnalyticsController::UploadLevelProgressEvent(int level, int wave, int waveTime)
{
    // "mode_level_star" carries the wave, here and in the revive and fail events, not a rating.
    Event("game_progress", {{"mode_level", level}, {"mode_level_star", wave}, {"_duration", waveTime}});
}

void AnalyticsController::UploadLevelReviveEvent(int level, int wave)
{
    Event("game_revive", {{"mode_level", level}, {"mode_level_star", wave}});
}

void AnalyticsController::UploadLevelFailEvent(const LevelReport& report, int wave)
{
    Json::Members dic = LevelParameters(report, {"mode_level_star", wave});
    // The revives come last, after the nine shared parameters, so a lost level sends ten before
    // the counters are added.
    dic.push_back({"mode_maxnum", report.reviveCount});
    Event("game_fail", std::move(dic));
}

void AnalyticsController::UploadLevelCompletedEvent(const LevelReport& report, std::string_view passType)
{
    // The total time online takes the place that the wave has in a lost level, under the key that
    // SetTotalGameTimeProperty uses for the player.
    Json::Members dic = LevelParameters(report, {"_active_duration", SDKLocalData::TotalOnLineTime()});
    // The way of passing goes before the revives, which makes eleven parameters in this order.
    dic.push_back({"activity_param1", passType});
    dic.push_back({"mode_maxnum", report.reviveCount});
    Event("game_complete", std::move(dic));
}

void AnalyticsController::UploadBuyRoleEvent(std::string_view openType, int roleLevel, BuyType costType, int buyCount)
{
    // The kind of payment is sent as the number of its BuyType value, so renumbering that
    // enumeration would change the meaning of the data.
    Event("item_get", {{"item_name", "角色"}, // A hero.
                       {"activity_mode", openType},
                       {"mode_level", GetCurrentLevel()},
                       {"develop_lv", roleLevel},
                       {"item_type5", static_cast<int>(costType)},
                       {"item_number", buyCount}});
}

void AnalyticsController::UploadBuyPropEvent(std::string_view openType, int propId)
{
    // Shares "item_get" with the heroes: "item_name" tells them apart, and a prop is given by its
    // id, with no count.
    Event("item_get", {{"item_name", "道具"}, // A prop.
                       {"activity_mode", openType},
                       {"mode_level", GetCurrentLevel()},
                       {"item_id", propId}});
}

void AnalyticsController::UploadMergeRoleEvent(int roleLevel)
{
    // The hero's level goes under "develop_lv", while "mode_level" is the level of the game.
    Event("develop_unlock", {{"develop_name", "合成角色"}, // A hero was merged.
                             {"develop_lv", roleLevel},
                             {"mode_level", GetCurrentLevel()}});
}

void AnalyticsController::UploadDeleteRoleEvent(int roleLevel)
{
    Event("develop_use", {{"develop_name", "删除角色"}, // A hero was removed.
                          {"develop_lv", roleLevel},
                          {"mode_level", GetCurrentLevel()}});
}

void AnalyticsController::UploadRewardAdEvent(RewardAdEventType type, std::string_view source)
{
    // The type only picks the event's name; the source becomes "video_name", for interstitials
    // too.
    SendAdEvent(RewardAdEvents, type, source);
}

void AnalyticsController::UploadInsertAdEvent(InsertAdEventType type, std::string_view source)
{
    SendAdEvent(InsertAdEvents, type, source);
}

}
