#pragma once

#include "game/data/DesignTables.h"

namespace game {

// The design tables, each loaded on first use. A lookup answers null for a row that is not there; the content compiler
// has made sure of all those that the game asks for. Rows stay valid for the whole run.
class GlobalExcelData {
public:
    static const ShopCameraConfigExcelItem* GetShopCameraConfigByLevel(int level);

    // From the table of the player's test group. `overlay` looks at the group again.
    static const LevelConfigExcelItem* GetLevelConfig(int level, bool overlay = false);

    static const MonsterConfigExcelItem* GetMonsterConfig(std::string_view name);
    static const HeroConfigExcelItem* GetHeroConfig(int level);
    static const BulletConfigExcelItem* GetBulletConfig(int id);
    static const RewardPackConfigExcelItem* GetRewardPackConfig(int id);

    // 0 for a name that is not there.
    static int GetGlobalConfig(std::string_view name);

    // In the order of the rows.
    static const std::vector<TaskConfigExcelItem>& GetTaskConfig();
};

}
