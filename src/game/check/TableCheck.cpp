/*
 * Runs the content tables through their checks and sends what is wrong to the report callback,
 * going on after a fault instead of stopping. Run sets the order, Each parses a table row by row,
 * and a check signals a fault by throwing through Refuse, which Attempt turns into a report. The
 * order matters: GlobalConfig fills `globals`, from which later steps take their limits, and
 * bullets precede heroes and monsters, which precede levels, because the later checks look up rows
 * and templates that the earlier ones stored.
 */
#include "game/check/TableCheck.h"

#include "engine/assets/PlainAssets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/data/BigInt.h"
#include "engine/scene/Template.h"
#include "framework/util/NumberUtils.h"
#include "game/data/GameEnums.h"
#include "game/data/Terms.h"
#include "game/save/RewardData.h"

namespace game {
namespace {

constexpr int RewardPacks = 3;

constexpr std::array GlobalNames{"DefaultCoin",   "DefaultDiamond",    "DefaultProp1",  "DefaultProp2",
                                 "DefaultProp3",  "DefaultProp4",      "MaxMergeLevel", "MaxGameLevel",
                                 "DefaultCamera", "AirDropRefreshTime"};

}

template <class Row>
void TableCheck::Each(std::string_view table, int lastId, void (TableCheck::*check)(const Row&, const Cells&))
{
    // The outer attempt catches a missing table or a missing id. The inner one gives up a single
    // row, so the rows after it are still read.
    Attempt([&] {
        std::vector<int> ids;
        for (const Cells& cells : Cells::RowsOf(Source(table))) {
            Attempt([&] {
                Row row;
                row.ReadCells(cells);
                // Noted before the check, so a row that fails it still counts as present in
                // CheckIds. A row whose cells cannot be read never gets here, and its id may be
                // reported as missing too.
                ids.push_back(row.Key());
                // The row's own id is already in the list, so one match is normal. With ids 1, 2,
                // 2 the third row is refused and the second passes.
                if (std::ranges::count(ids, row.Key()) > 1)
                    cells.Refuse("id", "another row has the same");
                (this->*check)(row, cells);
            });
        }
        CheckIds(table, ids, lastId);
    });
}

void TableCheck::Run()
{
    Each("GlobalConfig", 0, &TableCheck::CheckGlobal);
    // Must come before the lookups below, because operator[] would add the very names that this
    // looks for.
    Attempt([this] { CheckGlobalNames(); });

    // A missing name yields 0 here, which asks for no ids, so the other tables are still checked.
    // The lookup also leaves the name in the map, which is why NeedReward can use at().
    const int heroLevels = globals["MaxMergeLevel"];
    Each("ShopCameraConfig", heroLevels, &TableCheck::CheckPrices);
    Each("BulletConfig", heroLevels, &TableCheck::CheckBullet);
    Each("HeroConfig", heroLevels, &TableCheck::CheckHero);
    Each("MonsterConfig", 0, &TableCheck::CheckMonster);
    Each("LevelConfig_a", globals["MaxGameLevel"], &TableCheck::CheckLevel);
    Each("LevelConfig_b", globals["MaxGameLevel"], &TableCheck::CheckLevel);
    Each("RewardPackConfig", RewardPacks, &TableCheck::CheckRewardPack);
    Each("TaskConfig", 0, &TableCheck::CheckTask);
    Attempt([this] { CheckTerms(); });
}

void TableCheck::Attempt(const std::function<void()>& check) const
{
    try {
        check();
    } catch (const Error& fault) {
        report(fault.what());
    }
}

const Data& TableCheck::Source(std::string_view name) const
{
    if (const auto* asset = static_cast<const DataAsset*>(assets.Find(DataAsset::Kind, name)))
        return asset->data;
    // With no asset there is no Data to refuse, so the place is written out in the form that a
    // report has.
    throw ContentError("content/tables/{}.csv:1: the game needs this table", name);
}

void TableCheck::CheckIds(std::string_view table, const std::vector<int>& ids, int lastId) const
{
    // Refuse throws, so a table reports its lowest gap alone: ids 1, 2, 5 with a lastId of 5 give
    // row 3. A lastId of 0 asks for nothing.
    for (int id = 1; id <= lastId; ++id)
        if (std::ranges::count(ids, id) == 0)
            Source(table).Refuse(fmt::format("row {} is missing", id));
}

void TableCheck::NeedAsset(std::string_view kind, const std::string& name, const Cells& cells,
                           std::string_view column) const
{
    if (!assets.Find(kind, name))
        cells.Refuse(column, fmt::format("there is no {} \"{}\"", kind, name));
}

const Node& TableCheck::CopyOf(const std::string& name, const Cells& cells, std::string_view column)
{
    NeedAsset(Template::Kind, name, cells, column);
    // One copy serves all rows that name the template. If Check throws, an empty entry stays
    // behind and the next call tries again, so readers of `copies` must test for null.
    Ref<Node>& copy = copies[name];
    if (!copy)
        copy = &static_cast<const Template*>(assets.Find(Template::Kind, name))->Check();
    return *copy;
}

void TableCheck::NeedAmount(const std::string& text, const Cells& cells, std::string_view column)
{
    // Text that does not parse counts as 0, so one test refuses it along with 0 and negative
    // amounts.
    if (TryParseBigInt(text).value_or(0) <= 0)
        cells.Refuse(column, fmt::format("\"{}\" is not a whole number above 0", text));
}

void TableCheck::NeedReward(int type, int count, const Cells& cells, std::string_view column) const
{
    const auto kind = static_cast<RewardType>(type);
    // The cast takes any int, so an empty name is what gives away a number outside the enum.
    if (kind == RewardType::无 || NameOf(kind).empty())
        cells.Refuse(column, fmt::format("{} is no kind of reward", type));
    // For 角色 the count is also held to the hero rows that Run demands: with a MaxMergeLevel of 30,
    // a count of 30 passes and 31 is refused.
    if (count < 1 || (kind == RewardType::角色 && count > globals.at("MaxMergeLevel")))
        cells.Refuse(column, fmt::format("a count of {} cannot be granted", count));
}

void TableCheck::CheckGlobal(const GlobalConfigExcelItem& row, const Cells& cells)
{
    // Stored before the test, so a count that is too small does not also show up as a missing
    // name.
    globals.emplace(row.Name, row.Count);
    if (row.Count < (row.Name.starts_with("Default") ? 0 : 1))
        cells.Refuse("Count", "it is too small");
}

void TableCheck::CheckGlobalNames() const
{
    for (const std::string_view name : GlobalNames)
        if (!globals.contains(name))
            Source("GlobalConfig").Refuse(fmt::format("the row named {} is missing", name));
}

void TableCheck::CheckPrices(const ShopCameraConfigExcelItem& row, const Cells& cells)
{
    NeedAmount(row.PriceCoin, cells, "PriceCoin");
    NeedAmount(row.CoinProfit, cells, "CoinProfit");
    if (row.PriceGem < 1)
        cells.Refuse("PriceGem", "nothing is free");
    if (row.CoinIncreace < 0 || row.GemIncreace < 0)
        cells.Refuse(row.CoinIncreace < 0 ? "CoinIncreace" : "GemIncreace", "a price may not fall");
}

void TableCheck::CheckRewardPack(const RewardPackConfigExcelItem& /*row*/, const Cells& cells)
{
    for (int number = 1; number <= 6; ++number) {
        const std::string typeColumn = fmt::format("reward{}type", number);
        const std::string countColumn = fmt::format("reward{}count", number);
        int type = 0;
        // Stays 1 for 金币, whose count is text such as 1.2k and would fail as an int. NeedReward
        // then judges the type, while the text is tried by the parser below.
        int count = 1;
        cells.Read(typeColumn, type);

        if (std::string coins; static_cast<RewardType>(type) == RewardType::金币) {
            cells.Read(countColumn, coins);
            cells.Try(countColumn, [&] { NumberUtils::ShowStringToBigInteger(coins); });
        } else {
            cells.Read(countColumn, count);
        }
        NeedReward(type, count, cells, typeColumn);
    }
}

void TableCheck::CheckTask(const TaskConfigExcelItem& row, const Cells& cells)
{
    if (!assets.Knows("term", std::to_string(row.LanguageId)))
        cells.Refuse("LanguageId", "there is no such term");
    if (row.Type == 0 || NameOf(static_cast<TaskType>(row.Type)).empty())
        cells.Refuse("Type", "there is no such counter");
    if (row.Count < 1)
        cells.Refuse("Count", "the task would never cease to be done");
    NeedReward(row.RewardType, row.RewardCount, cells, "RewardType");
}

void TableCheck::CheckTerms() const
{
    const Data& texts = Source("Texts");
    for (const Terms::Term term : Terms::All)
        if (!texts.Find(term))
            throw ContentError("content/texts/game.yaml:1: the game needs the term {}", term);

    // Titles are compared translation by translation: the key picks the same translation of the
    // other term, and an exact match is refused.
    for (const Terms::Term gift : {Terms::StarterGift, Terms::StageGift})
        for (const Terms::Term other : Terms::OtherRewardTitles)
            for (const Data& translation : texts.At(gift).AsMap())
                if (translation.text == texts.At(other).At(translation.key).text)
                    translation.Refuse(fmt::format("a stage gift's title must not read like the term {}", other));
}

}
