/*
 * Spoils the real content tables one row at a time and checks that TableCheck names the fault. The
 * fixture loads the tables from the content directory, and Faults runs a new check over the loaded
 * assets, so an edit made in memory is seen by the next run. Each spoilt row is put back before
 * the next is tried, as the tables are shared by the whole loop.
 */
#include "game/check/TableCheck.h"
#include "app/App.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PlainAssets.h"
#include "support/ContentDirectory.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The new text for one cell of a row, found by its column.
struct Edit {
    std::string column;
    std::string text;
};

// One row of a real table, spoilt. A row is named by its id, or by a name that it holds.
struct Spoiling {
    std::string table;
    std::string row;
    std::vector<Edit> edits;
    // A piece of the expected message, searched for anywhere in the report.
    std::string fault;
};

// A complete first wave of one Bucket. Tests change one cell of it, so that the fault found comes
// from that cell and not from whatever the level held before.
const std::vector<Edit> OneGroup{{"Phase1Monster", "Bucket"},
                                 {"Phase1XYZPoint", "1,0,0"},
                                 {"Phase1MonsterCount", "1"},
                                 {"Phase1StartTime", "0"},
                                 {"Phase1CDTime", "1"}};

// The changes go behind the base edits, and edits are applied in order, so the later text for a
// column wins: with Phase1Monster as Ghost, Bucket is written first and then replaced.
std::vector<Edit> OneGroupBut(const std::vector<Edit>& changes)
{
    std::vector<Edit> edits = OneGroup;
    edits.insert(edits.end(), changes.begin(), changes.end());
    return edits;
}

// Rows and columns must exist in the real tables. A damage of 2000000000 is itself below the
// 32-bit limit of 2147483647, so the refusal concerns a number worked out from it. Some faults
// need two edits, such as a third wave set while the second is emptied.
const std::vector<Spoiling> Spoilings{
    {"HeroConfig", "CameraMan_2", {{"Id", "1"}}, "row 1, column id: another row has the same"},
    {"HeroConfig", "CameraMan_2", {{"Id", "99"}}, "row 2 is missing"},
    {"HeroConfig", "CameraMan_2", {{"Damage", "1.5"}}, "row 2, column Damage: \"1.5\" is not a whole number"},
    {"HeroConfig", "CameraMan_2", {{"Damage", "2000000000"}}, "32 bits"},
    {"HeroConfig", "CameraMan_2", {{"Icon", "Nobody"}}, "column Icon: there is no sprite"},
    {"HeroConfig", "CameraMan_2", {{"AttackRange", "18"}}, "a range must be below 18"},
    {"BulletConfig", "Bullet1", {{"HitEffect", "Hit999"}}, "there is no template \"Bullet/Bullet999/Hit999\""},
    {"MonsterConfig", "Kettle", {{"BulletId", "999"}}, "there is no such bullet row"},
    {"MonsterConfig", "GoldenToilet", {{"AntiRepel", "0"}}, "never runs again"},
    {"GlobalConfig", "DefaultCoin", {{"Name", "Coins"}}, "the row named DefaultCoin is missing"},
    {"RewardPackConfig", "1", {{"reward1type", "1"}, {"reward1count", "lots"}}, "column reward1count"},
    {"TaskConfig", "1", {{"Count", "0"}}, "never cease"},
    {"LevelConfig_b", "1", {{"MapName", "Moon"}}, "there is no sprite \"Map/Moon/map\""},
    {"LevelConfig_a", "1", {{"HpBase", "1000000000"}}, "32 bits"},
    {"LevelConfig_a", "1", {{"HangMonster", "Kettle"}}, "would reach the hero"},
    {"LevelConfig_a", "1", {{"Phase2Monster", ""}, {"Phase3Monster", "Bucket"}}, "the wave before this one is missing"},
    {"LevelConfig_a", "60", {{"CameraMove", "0"}}, "an entry for each wave"},
    {"LevelConfig_a", "1", OneGroupBut({{"Phase1Monster", "Ghost"}}), "there is no monster \"Ghost\""},
    {"LevelConfig_a", "1", OneGroupBut({{"Phase1CDTime", "1;1"}}), "differ in length"},
    {"LevelConfig_a", "1", OneGroupBut({{"Phase1MonsterCount", "0"}}), "sends no monster"},
    {"LevelConfig_a", "1", OneGroupBut({{"Phase1XYZPoint", "1,?,1"}}), "too low to drop in"},
    {"LevelConfig_a", "1", OneGroupBut({{"Phase1Monster", "GoldenToilet"}}), "runs only if it drops in"},
};

class Tables : public testing::Test {
protected:
    Tables()
    {
        app::RegisterComponents();
        Assets::Current().Unbundled();
    }

    // Joins the reported faults, one to a line; an empty result means that the check found
    // nothing.
    static std::string Faults()
    {
        std::string faults;
        TableCheck(Assets::Current(), [&](const std::string& fault) { faults += fault + '\n'; }).Run();
        return faults;
    }

    // Gives a reference into the row itself, so assigning to it changes the loaded table. The
    // column must exist, as the search result is used directly.
    static Data& Cell(Data& row, std::string_view column) { return *std::ranges::find(row.items, column, &Data::key); }

    // A name may match any cell, but one that starts with a digit must be in the first cell, the
    // id. Otherwise \"1\" could pick a row that merely has a count of 1. The row must exist.
    static Data& RowOf(Data& table, std::string_view name)
    {
        return *std::ranges::find_if(table.items, [&](const Data& row) {
            return std::ranges::count(row.items, name, &Data::text) > 0 &&
                   (!std::isdigit(name[0]) || row.items[0].text == name);
        });
    }

    support::TestEngine test{{.contentDirectory = support::ContentDirectory()}};
};

TEST_F(Tables, WhatTheGameCouldNotPlayIsRefusedByFileRowAndColumn)
{
    // The unspoilt tables must pass first, or a fault found below might not come from the edit.
    ASSERT_EQ(Faults(), "");

    for (const Spoiling& spoiling : Spoilings) {
        Data& row = RowOf(Assets::Need<DataAsset>(spoiling.table).data, spoiling.row);
        // A full copy of the row, since several cells may be edited before it is restored.
        const Data sound = row;
        for (const Edit& edit : spoiling.edits)
            Cell(row, edit.column).text = edit.text;

        const std::string faults = Faults();
        // The very first fault must already name the spoilt table's file; the expected piece may
        // come later in the report.
        EXPECT_TRUE(faults.starts_with("content/tables/" + spoiling.table + ".csv:")) << faults;
        EXPECT_NE(faults.find(spoiling.fault), std::string::npos) << spoiling.fault << " is not in:\n" << faults;
        row = sound;
    }
}

TEST_F(Tables, AStageGiftMayNotShareItsTitleWithAnotherReward)
{
    Data& texts = Assets::Need<DataAsset>("Texts").data;
    // Texts are looked up by term and then by language, so this gives term 5 the Chinese wording
    // of term 49.
    Cell(Cell(texts, "5"), "zh").text = texts.At("49").At("zh").text;

    EXPECT_NE(Faults().find("must not read like the term 49"), std::string::npos);
}

}
}
