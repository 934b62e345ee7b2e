#pragma once

#include "game/data/DesignTables.h"

#include <functional>
#include <map>

namespace engine {
class AssetSource;
class Template;
}

namespace game {

// Refuses, before the game ever runs, the tables and terms that it could not play. The game itself checks none of it.
// Levels and monsters are in TableCheckBattle.cpp.
class TableCheck {
public:
    // Gets each fault as "file:line: row R, column C: reason". A row reports only its first.
    using Report = std::function<void(const std::string&)>;

    TableCheck(AssetSource& content, Report faults) : assets(content), report(std::move(faults)) {}

    void Run();

private:
    using Cells = ExcelRowReader;

    const Data& Source(std::string_view name) const;
    void Attempt(const std::function<void()>& check) const;

    // Checks each row of a table, and that there is one for every id from 1 to `lastId`.
    template <class Row>
    void Each(std::string_view table, int lastId, void (TableCheck::*check)(const Row&, const Cells&));
    void CheckIds(std::string_view table, const std::vector<int>& ids, int lastId) const;

    void NeedAsset(std::string_view kind, const std::string& name, const Cells& cells, std::string_view column) const;
    const Node& CopyOf(const std::string& name, const Cells& cells, std::string_view column);
    static void NeedAmount(const std::string& text, const Cells& cells, std::string_view column);
    void NeedReward(int type, int count, const Cells& cells, std::string_view column) const;

    void CheckGlobal(const GlobalConfigExcelItem& row, const Cells& cells);
    void CheckGlobalNames() const;
    void CheckPrices(const ShopCameraConfigExcelItem& row, const Cells& cells);
    void CheckRewardPack(const RewardPackConfigExcelItem& row, const Cells& cells);
    void CheckTask(const TaskConfigExcelItem& row, const Cells& cells);
    void CheckTerms() const;

    void CheckBullet(const BulletConfigExcelItem& row, const Cells& cells);
    void CheckHero(const HeroConfigExcelItem& row, const Cells& cells);
    void CheckMonster(const MonsterConfigExcelItem& row, const Cells& cells);
    void CheckLevel(const LevelConfigExcelItem& row, const Cells& cells);
    void CheckWave(const LevelConfigExcelItem& row, int wave, const Cells& cells);
    void CheckHomeMonsters(const LevelConfigExcelItem& row, const Cells& cells);
    const MonsterConfigExcelItem& NeedMonster(const std::string& name, int hpBase, const Cells& cells,
                                              std::string_view column) const;
    bool IsRewardMonster(const MonsterConfigExcelItem& monster) const;

    AssetSource& assets;
    Report report;
    std::map<std::string, int, std::less<>> globals;
    std::map<int, BulletConfigExcelItem> bullets;
    std::map<std::string, MonsterConfigExcelItem> monsters;
    std::map<std::string, Ref<Node>> copies;
};

}
