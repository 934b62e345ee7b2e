/*
 * Stores the player's progress as separately named values in Prefs. Coins, diamonds and the
 * speed-up time are read once and then answered from a cache; everything else goes back to Prefs
 * at each call. A cached value is not compared with Prefs again, so those three have to be changed
 * through their setters. Where a setter has an event, it stores the new value first and broadcasts
 * afterwards, so a listener that reads it back gets the new one. Numbers and lists mostly come in
 * through the saved helpers, which supply defaults and bounds.
 */
#include "game/save/LocalData.h"

#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "framework/events/EventCenter.h"
#include "game/Ports.h"
#include "game/data/GameConstant.h"
#include "game/merge/MergeManager.h"
#include "game/save/SavedValues.h"

namespace game {
namespace {

// A price gains digits with every purchase, so an absurd count would make one too long to work with.
constexpr int MaxBuyCount = 100'000;

// An empty optional means not read yet, which could not be told from a stored 0 otherwise.
struct Caches {
    std::optional<BigInt> coinCount;
    std::optional<int> diamondCount;
    std::optional<int> speedUpTime;
};

std::string BuyCountKey(int level)
{
    return fmt::format("Level{}BuyCount", level);
}

// Built from the enum's number, as in TaskKey: renumbering the types would attach the saved counts
// to other ones.
std::string PropKey(PropType type)
{
    return fmt::format("Prop{}Count", static_cast<int>(type));
}

std::string RewardPackKey(int id)
{
    return fmt::format("RewardPack{}State", id);
}

std::string TaskKey(TaskType type)
{
    return fmt::format("TaskType{}Count", static_cast<int>(type));
}

// What GetPropCount starts from while nothing has been saved; types without a constant of their
// own start at 0.
int DefaultPropCount(PropType type)
{
    switch (type) {
    case PropType::炸弹:
        return GameConstant::DefaultProp1Count;
    case PropType::医疗包:
        return GameConstant::DefaultProp2Count;
    case PropType::能量电池:
        return GameConstant::DefaultProp3Count;
    case PropType::击退波:
        return GameConstant::DefaultProp4Count;
    default:
        return 0;
    }
}

bool ListHolds(std::string_view key, int level)
{
    return std::ranges::count(saved::ReadLevelList(key), level) > 0;
}

// Keeps the list free of duplicates, so completing a level again writes nothing.
void AddToList(std::string_view key, int level)
{
    std::vector<int> levels = saved::ReadLevelList(key);
    if (std::ranges::count(levels, level) == 0) {
        levels.push_back(level);
        Prefs::SetString(key, saved::JoinNumbers(levels));
    }
}

void LogGroup(std::string_view group)
{
    Log::Info("【AB测试】分组:{}", group);
    if (group == "A")
        Log::Info("【AB测试】正常难度，2关1次插屏"); // Normal difficulty, an interstitial every two levels.
    else if (group == "B")
        Log::Info("【AB测试】2倍难度，2关1次插屏"); // Double difficulty, an interstitial every two levels.
    else if (group == "C")
        Log::Info("【AB测试】正常难度，1关1次插屏"); // Normal difficulty, an interstitial every level.
}

}

BigInt LocalData::CoinCount()
{
    auto& cached = Static<Caches>().coinCount;
    if (!cached)
        cached = saved::ReadAmount("CoinCount", GameConstant::DefaultCoinCount);
    return *cached;
}

void LocalData::SetCoinCount(const BigInt& value)
{
    // CoinCount() also fills the cache at the first call. An unchanged amount is neither written
    // nor announced.
    if (value == CoinCount())
        return;
    Static<Caches>().coinCount = value;
    Prefs::SetString("CoinCount", ToString(value));
    EventCenter::Broadcast(GameEvent::金币变化);
}

int LocalData::DiamondCount()
{
    auto& cached = Static<Caches>().diamondCount;
    if (!cached)
        cached = saved::ReadInt("DiamondCount", GameConstant::DefaultDiamondCount);
    return *cached;
}

void LocalData::SetDiamondCount(int value)
{
    // Capped before the comparison, so at the ceiling a further gain counts as no change.
    value = std::min(value, saved::MaxCount);
    if (value == DiamondCount())
        return;
    Static<Caches>().diamondCount = value;
    Prefs::SetInt("DiamondCount", value);
    EventCenter::Broadcast(GameEvent::钻石变化);
}

int LocalData::SpeedUpTime()
{
    auto& cached = Static<Caches>().speedUpTime;
    if (!cached)
        cached = saved::ReadInt("SpeedUpTime", 0);
    return *cached;
}

void LocalData::SetSpeedUpTime(int value)
{
    if (value == SpeedUpTime())
        return;
    Static<Caches>().speedUpTime = value;
    Prefs::SetInt("SpeedUpTime", value);
}

int LocalData::PlayerHealth()
{
    return Prefs::GetInt("PlayerHealth", -1);
}

void LocalData::SetPlayerHealth(int value)
{
    Prefs::SetInt("PlayerHealth", value);
}

int LocalData::MergeLevel()
{
    return saved::ReadInt("MergeLevel", 1, 1, GameConstant::MaxMergeLevel);
}

void LocalData::SetMergeLevel(int value)
{
    Prefs::SetInt("MergeLevel", value);
}

int LocalData::GameLevel()
{
    return saved::ReadInt("GameLevel", 1, 1, GameConstant::MaxGameLevel);
}

void LocalData::SetGameLevel(int value)
{
    Prefs::SetInt("GameLevel", std::min(value, GameConstant::MaxGameLevel));
}

std::string LocalData::LastOnLineTime()
{
    return saved::ReadTimeStamp("LastOnLineTime");
}

void LocalData::SetLastOnLineTime(std::string_view value)
{
    Prefs::SetString("LastOnLineTime", value);
}

std::vector<int> LocalData::GetSlotItemLevels()
{
    return saved::ReadBoard("SlotItemLevels");
}

// Taken from MergeManager, so a move has to reach the model before this is called. A level's
// position in the list is its slot, which is why empty slots are written as 0 instead of being
// left out.
void LocalData::SetSlotItemLevels()
{
    std::vector<int> levels;
    for (const MergeItemInfo& slot : MergeManager::Instance().mergeItemInfos)
        levels.push_back(slot.level);
    Prefs::SetString("SlotItemLevels", saved::JoinNumbers(levels));
}

int LocalData::GetLevelBuyCount(int level)
{
    return saved::ReadInt(BuyCountKey(level), 0, 0, MaxBuyCount);
}

void LocalData::SetLevelBuyCount(int level, int count)
{
    Prefs::SetInt(BuyCountKey(level), count);
}

void LocalData::AddLevelBuyCount(int level)
{
    SetLevelBuyCount(level, GetLevelBuyCount(level) + 1);
}

int LocalData::GetPropCount(PropType type)
{
    return saved::ReadInt(PropKey(type), DefaultPropCount(type));
}

void LocalData::SetPropCount(PropType type, int count)
{
    Prefs::SetInt(PropKey(type), count);
    EventCenter::Broadcast(GameEvent::道具数量变化, type);
}

// The first gain is added to the default, not to 0, because GetPropCount returns the default until
// a count is saved.
void LocalData::AddPropCount(PropType type, int count)
{
    SetPropCount(type, GetPropCount(type) + count);
}

int LocalData::GetRewardPackState(int id)
{
    return Prefs::GetInt(RewardPackKey(id));
}

void LocalData::SetRewardPackState(int id, int value)
{
    Prefs::SetInt(RewardPackKey(id), value);
    EventCenter::Broadcast(GameEvent::更新新手礼包按钮);
}

void LocalData::PreSetLostRewardDatas(std::string_view text)
{
    Prefs::SetString("LostRewardDatas", text);
}

// Reading leaves the records saved; they go when PreSetLostRewardDatas writes over them. Text that
// cannot be parsed is replaced by an empty one, so the next call returns at the first check.
std::vector<RewardData> LocalData::GetLostRewardDatas()
{
    const std::string text = Prefs::GetString("LostRewardDatas");
    if (text.empty())
        return {};
    if (auto records = RewardsFromJson(text))
        return std::move(*records);

    saved::Replace("LostRewardDatas", text, "");
    return {};
}

int LocalData::GetTaskProgressCountByType(TaskType type)
{
    return saved::ReadInt(TaskKey(type), 0);
}

void LocalData::SetTaskProgressCountByType(TaskType type, int count)
{
    Prefs::SetInt(TaskKey(type), count);
}

void LocalData::AddTaskProgressCountByType(TaskType type)
{
    SetTaskProgressCountByType(type, GetTaskProgressCountByType(type) + 1);
}

bool LocalData::GetLevelOpened(int level)
{
    return ListHolds("OpenedLevel", level);
}

void LocalData::SetLevelOpened(int level)
{
    AddToList("OpenedLevel", level);
}

bool LocalData::GetLevelCompleted(int level)
{
    return ListHolds("CompletedLevel", level);
}

void LocalData::SetLevelCompleted(int level)
{
    AddToList("CompletedLevel", level);
}

// Drawn once and stored before it is returned, so later calls keep the installation in its group
// and repeat only the log lines. A draw of 0.2 gives A, 0.5 gives B and 0.8 gives C; the borders
// 0.34 and 0.67 themselves fall to the upper group.
std::string LocalData::GetABTestGroup()
{
    std::string group = Prefs::GetString("ABTestGroup");
    if (group.empty()) {
        const float draw = Random::Value();
        group = std::string(draw < 0.34f ? "A" : draw < 0.67f ? "B" : "C");
        SetABTestGroup(group);
        Service<AnalyticsPort>().SetABTest1GroupProperty(group);
    }
    LogGroup(group);
    return group;
}

void LocalData::SetABTestGroup(std::string_view group)
{
    Prefs::SetString("ABTestGroup", group);
}

// The mark can only be set; no method here takes it back.
bool LocalData::GetIsShowedLevelLimitPanel()
{
    return Prefs::GetInt("ShowedLevelLimitPanel") == 1;
}

void LocalData::SetIsShowedLevelLimitPanel()
{
    Prefs::SetInt("ShowedLevelLimitPanel", 1);
}

// On until it is switched off, since a missing value reads as 1. GetIsBgmEnable does the same.
bool LocalData::GetIsEffectEnable()
{
    return Prefs::GetInt("IsEffectEnable", 1) == 1;
}

void LocalData::SetIsEffectEnable(bool value)
{
    Prefs::SetInt("IsEffectEnable", value ? 1 : 0);
}

bool LocalData::GetIsBgmEnable()
{
    return Prefs::GetInt("IsBgmEnable", 1) == 1;
}

void LocalData::SetIsBgmEnable(bool value)
{
    Prefs::SetInt("IsBgmEnable", value ? 1 : 0);
}

}
