#pragma once

#include "engine/data/BigInt.h"
#include "game/data/GameEnums.h"
#include "game/save/RewardData.h"

namespace game {

// The player's progress. Every change is written through to the preferences, and the setters of coins, diamonds, props
// and gift packs raise their events afterwards.
// A saved value that is damaged is replaced, at its first reading, by its default or the nearest valid value, with an
// error in the log that holds what it was.
class LocalData {
public:
    static engine::BigInt CoinCount();
    static void SetCoinCount(const engine::BigInt& value);
    static int DiamondCount();
    static void SetDiamondCount(int value);

    // Seconds of doubled income left.
    static int SpeedUpTime();
    static void SetSpeedUpTime(int value);

    // -1 until one has been saved.
    static int PlayerHealth();
    static void SetPlayerHealth(int value);

    // The highest hero level reached.
    static int MergeLevel();
    static void SetMergeLevel(int value);

    // The level played next. It stops at the last one.
    static int GameLevel();
    static void SetGameLevel(int value);

    // The stamp of the latest income tick, or "0".
    static std::string LastOnLineTime();
    static void SetLastOnLineTime(std::string_view value);

    // A level to each slot, 0 for an empty one. The setter takes them from the board.
    static std::vector<int> GetSlotItemLevels();
    static void SetSlotItemLevels();

    static int GetLevelBuyCount(int level);
    static void SetLevelBuyCount(int level, int count);
    static void AddLevelBuyCount(int level);

    static int GetPropCount(PropType type);
    static void SetPropCount(PropType type, int count);
    static void AddPropCount(PropType type, int count);

    // 1 once that stage gift has been claimed.
    static int GetRewardPackState(int id);
    static void SetRewardPackState(int id, int value);

    // Rewards that have been offered and not yet granted.
    static void PreSetLostRewardDatas(std::string_view text);
    static std::vector<RewardData> GetLostRewardDatas();

    static int GetTaskProgressCountByType(TaskType type);
    static void SetTaskProgressCountByType(TaskType type, int count);
    static void AddTaskProgressCountByType(TaskType type);

    static bool GetLevelOpened(int level);
    static void SetLevelOpened(int level);
    static bool GetLevelCompleted(int level);
    static void SetLevelCompleted(int level);

    // "A", "B" or "C", drawn at the first call of an installation. Only testers set it.
    static std::string GetABTestGroup();
    static void SetABTestGroup(std::string_view group);

    static bool GetIsShowedLevelLimitPanel();
    static void SetIsShowedLevelLimitPanel();
    static bool GetIsEffectEnable();
    static void SetIsEffectEnable(bool value);
    static bool GetIsBgmEnable();
    static void SetIsBgmEnable(bool value);
};

}
