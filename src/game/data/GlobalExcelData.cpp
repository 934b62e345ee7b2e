/*
 * Loads each design table from its asset at the first lookup, keeps it in one shared Tables object
 * and answers with pointers or references into it. Most tables go through Loaded, which fills an
 * empty slot once. The level table is the exception: its asset name comes from ABTestController,
 * and an overlay call puts a freshly loaded table in front.
 */
#include "game/data/GlobalExcelData.h"

#include "engine/assets/Assets.h"
#include "engine/assets/PlainAssets.h"
#include "game/save/ABTestController.h"

#include <forward_list>
#include <optional>

namespace game {
namespace {

struct Tables {
    std::optional<ShopCameraConfigExcelData> shopCameraConfig;
    // The one in force first. Those it replaced are kept, since their rows may still be in someone's hand.
    std::forward_list<LevelConfigExcelData> levelConfig;
    std::optional<MonsterConfigExcelData> monsterConfig;
    std::optional<HeroConfigExcelData> heroConfig;
    std::optional<BulletConfigExcelData> bulletConfig;
    std::optional<RewardPackConfigExcelData> rewardPackConfig;
    std::optional<GlobalConfigExcelData> globalConfig;
    std::optional<TaskConfigExcelData> taskConfig;
};

template <class Table>
Table LoadTable(std::string_view assetName)
{
    Table table;
    table.Load(Assets::Need<DataAsset>(assetName).data);
    // Init needs the rows to be in. The table is handed over only when finished, so a load that
    // throws leaves its slot in Tables empty.
    table.Init();
    return table;
}

// The pointer to member lets one body serve every optional slot; the field and the asset name must
// belong together.
template <class Table>
const Table& Loaded(std::optional<Table> Tables::*field, std::string_view assetName)
{
    std::optional<Table>& table = Static<Tables>().*field;
    if (!table)
        table = LoadTable<Table>(assetName);
    return *table;
}

template <class Row>
const Row* FindByName(const ExcelDataBase<Row>& table, std::string_view name)
{
    // Searches in row order, so the first of two equal names wins.
    const auto found = std::ranges::find(table.items, name, &Row::Name);
    return found != table.items.end() ? &*found : nullptr;
}

}

const ShopCameraConfigExcelItem* GlobalExcelData::GetShopCameraConfigByLevel(int level)
{
    return Loaded(&Tables::shopCameraConfig, "ShopCameraConfig").GetShopCameraConfigExcelItem(level);
}

const LevelConfigExcelItem* GlobalExcelData::GetLevelConfig(int level, bool overlay)
{
    auto& tables = Static<Tables>().levelConfig;
    // Each overlay call adds a table, even if the group is unchanged, and later calls without it
    // read the new one. A forward_list never moves its nodes, so row pointers handed out earlier
    // still hold.
    if (tables.empty() || overlay)
        tables.push_front(LoadTable<LevelConfigExcelData>(ABTestController::GetLevelConfigName()));
    return tables.front().GetLevelConfigExcelItem(level);
}

const MonsterConfigExcelItem* GlobalExcelData::GetMonsterConfig(std::string_view name)
{
    return FindByName(Loaded(&Tables::monsterConfig, "MonsterConfig"), name);
}

const HeroConfigExcelItem* GlobalExcelData::GetHeroConfig(int level)
{
    return Loaded(&Tables::heroConfig, "HeroConfig").GetHeroConfigExcelItem(level);
}

const BulletConfigExcelItem* GlobalExcelData::GetBulletConfig(int id)
{
    return Loaded(&Tables::bulletConfig, "BulletConfig").GetBulletConfigExcelItem(id);
}

const RewardPackConfigExcelItem* GlobalExcelData::GetRewardPackConfig(int id)
{
    return Loaded(&Tables::rewardPackConfig, "RewardPackConfig").GetRewardPackConfigExcelItem(id);
}

int GlobalExcelData::GetGlobalConfig(std::string_view name)
{
    const GlobalConfigExcelItem* row = FindByName(Loaded(&Tables::globalConfig, "GlobalConfig"), name);
    return row ? row->Count : 0;
}

const std::vector<TaskConfigExcelItem>& GlobalExcelData::GetTaskConfig()
{
    return Loaded(&Tables::taskConfig, "TaskConfig").items;
}

}
