/*
 * Turns reward records into a picture and an amount, in pooled cells or in widgets that a caller
 * passes in. LayOut and Foresee both fill cells through Init, which goes through Depict, so the
 * same record looks the same everywhere.
 */
#include "screens/panels/RewardItem.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/util/NumberUtils.h"
#include "game/save/RewardController.h"
#include "screens/panels/Rows.h"

namespace screens {
namespace {

// Coins are drawn as a heap when they would buy more than this many tokens.
constexpr int HeapWorth = 6;

Ref<Sprite> PictureOf(const RewardData& record)
{
    // For a hero, count is the hero's level, not a quantity.
    if (record.type == RewardType::角色)
        return ResourceLoader::LoadHeroHeaderByLevel(record.count);

    // Only plain coins are weighed, since their amount is a display string that must be parsed
    // first. With a coin base of 100, 600 coins keep the normal picture and 601 become a heap.
    const bool isHeap = record.type == RewardType::金币 && NumberUtils::ShowStringToBigInteger(record.coinShowString) >
                                                               RewardController::CoinBase() * HeapWorth;
    return RewardController::GetRewardSprite(isHeap ? RewardType::大量金币 : record.type);
}

std::string AmountOf(const RewardData& record)
{
    switch (record.type) {
    case RewardType::金币:
        return "x" + record.coinShowString;
    case RewardType::角色:
        return fmt::format("Lv.{}", record.count);
    case RewardType::钻石:
    case RewardType::炸弹:
    case RewardType::医疗包:
    case RewardType::能量电池:
    case RewardType::击退波:
        return fmt::format("x{}", record.count);
    // Types without a case, such as the small and large coin types, show no amount.
    default:
        return {};
    }
}

}

void RewardItem::LayOut(Node& parent, const std::vector<RewardData>& records)
{
    // Old cells go back first, so a second call replaces the row instead of adding to it. An empty
    // list leaves the parent without cells.
    Rows::RecycleAll(parent);
    for (const RewardData& record : records) {
        auto& cell = Rows::Add<RewardItem>(*ResourceLoader::LoadItem("RewardItem"), parent);
        cell.GetNode().name = "RewardItem";
        cell.Init(record);
    }
}

void RewardItem::Depict(const RewardData& record, Image& picture, Text& amount)
{
    picture.SetSprite(PictureOf(record));
    // The size is taken from the sprite, so this must follow SetSprite.
    picture.SetNaturalSize();
    amount.SetText(AmountOf(record));
}

// Filled one after the other in a copy that is never shown.
void RewardItem::Foresee(const std::vector<RewardData>& records)
{
    Node& cell = ResourceLoader::LoadItem("RewardItem")->Dormant();
    for (const RewardData& record : records) {
        cell.Get<RewardItem>().Init(record);
        // One cell serves all the records, so each look has to be handed over before the next Init
        // overwrites it.
        DrawAhead::Tree(cell);
    }
}

std::vector<RewardData> RewardItem::EveryLook()
{
    // The small and large coin types are used because they name a picture directly, whereas plain
    // coins would need an amount string to choose one.
    std::vector<RewardData> looks{{RewardType::少量金币, 1}, {RewardType::大量金币, 1}, {RewardType::钻石, 1}};
    for (const RewardType prop : {RewardType::炸弹, RewardType::医疗包, RewardType::能量电池, RewardType::击退波})
        looks.emplace_back(prop, 1);
    return looks;
}

void RewardItem::Init(const RewardData& record)
{
    // The record is kept so that others can read from the cell which reward it shows.
    rewardData = record;
    Depict(record, *image, *desc);
}

void RewardItem::ReadFields(Fields& fields)
{
    fields.Need("image", image);
    fields.Need("desc", desc);
}

}
