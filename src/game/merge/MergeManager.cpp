/*
 * Keeps the hero level of each slot on the merge board, works out prices and picks the level that
 * the buy button recommends. RestoreData fills the slots from LocalData and must run before any is
 * used. A change of coins or a newly unlocked hero leads to UpdateRecommendBuyLevel, which weighs
 * the prices against the coins. AddMergeItem hands over to mergeRoot while one is attached, and
 * otherwise changes the slot, broadcasts and saves by itself.
 */
#include "game/merge/MergeManager.h"

#include "engine/core/Random.h"
#include "framework/events/EventCenter.h"
#include "game/data/GameConstant.h"
#include "game/data/GlobalExcelData.h"
#include "game/merge/MergeRoot.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

// Price factors are whole numbers in units of 1/100,000, so that a BigInt price can be multiplied
// by a fraction.
constexpr int FactorUnit = 100'000;

const ShopCameraConfigExcelItem& RowOf(int level)
{
    if (const auto* row = GlobalExcelData::GetShopCameraConfigByLevel(level))
        return *row;
    throw Error("There is no hero of level {}.", level);
}

// Single precision on purpose: saved purchase counts must give the prices they always gave.
float Growth(float increase, int purchases)
{
    return std::pow(1 + increase, static_cast<float>(purchases));
}

BigInt CoinPriceFactor(float increase, int purchases)
{
    // An increase of 0.5 and 2 purchases give 2.25 and so 225,000, which turns a base price of 100
    // into 225.
    if (const float factor = Growth(increase, purchases) * FactorUnit; std::isfinite(factor))
        return {std::floor(factor)};

    // Past the largest float, two halves of the purchases are multiplied.
    const int half = purchases / 2;
    // Both halves carry the unit, so one is divided out again. Seven purchases split into 3 and 4,
    // so an odd one is not lost.
    return CoinPriceFactor(increase, half) * CoinPriceFactor(increase, purchases - half) / FactorUnit;
}

}

void MergeManager::OnCreate()
{
    EventCenter::AddListener(GameEvent::金币变化, {this, &MergeManager::UpdateRecommendBuyLevel});
    EventCenter::AddListener(GameEvent::解锁新角色, {this, &MergeManager::UpdateRecommendBuyLevel});
    RestoreData();
}

void MergeManager::RestoreData()
{
    mergeItemInfos.clear();
    for (const int level : LocalData::GetSlotItemLevels()) {
        const int slot = static_cast<int>(mergeItemInfos.size());
        // A slot's id is its index in the list, and SetSlotLevel relies on that.
        mergeItemInfos.push_back({slot});
        SetSlotLevel(slot, level);
    }
    // Sent after the loop, so that listeners see the whole board.
    EventCenter::Broadcast(GameEvent::场上合成状态变化);
    UpdateRecommendBuyLevel();
}

void MergeManager::DetachView()
{
    // From here on AddMergeItem works on the data alone.
    mergeRoot = nullptr;
    enterSlotIndex = NoSlot;
    moveSlotIndex = NoSlot;
}

// The best affordable of five levels, or the best of them when none is.
void MergeManager::UpdateRecommendBuyLevel()
{
    // At MergeLevel 12 the levels 8 down to 4 are tried, at 6 only 2 and 1, and at 5 or below just
    // 1.
    const int highest = std::max(LocalData::MergeLevel() - 4, 1);
    const int lowest = std::max(LocalData::MergeLevel() - 8, 1);
    const BigInt coins = LocalData::CoinCount();

    int level = highest;
    while (level >= lowest && GetCoinBuyPriceByLevel(level) > coins)
        --level;
    if (level < lowest)
        level = highest;

    const int count = LocalData::GetLevelBuyCount(level);
    // The count is compared too, since a purchase changes the price even if the level stays the
    // same.
    if (level != recommendedLevel || count != recommendBuyCount) {
        recommendedLevel = level;
        recommendBuyCount = count;
        EventCenter::Broadcast(GameEvent::更新购买按钮);
    }
}

BigInt MergeManager::GetCoinBuyPriceByLevel(int level) const
{
    const auto& row = RowOf(level);
    // The division comes last, because dividing the factor first would cut off its fraction.
    return ParseBigInt(row.PriceCoin) * CoinPriceFactor(row.CoinIncreace, LocalData::GetLevelBuyCount(level)) /
           FactorUnit;
}

int MergeManager::GetDiamondBuyPriceByLevel(int level) const
{
    const auto& row = RowOf(level);
    // Rounded down: a PriceGem of 5 with an increase of 0.5 costs 7 after one purchase.
    return FloorToInt(Growth(row.GemIncreace, LocalData::GetLevelBuyCount(level)) * static_cast<float>(row.PriceGem));
}

// The count rises before the payment, whose event makes the buy button show the next price.
bool MergeManager::BuyMergeItem(int level, BuyType buyType)
{
    if (buyType == BuyType::钻石) {
        const int price = GetDiamondBuyPriceByLevel(level);
        if (LocalData::DiamondCount() < price)
            return false;
        LocalData::AddLevelBuyCount(level);
        LocalData::SetDiamondCount(LocalData::DiamondCount() - price);
    } else if (buyType == BuyType::金币) {
        const BigInt price = GetCoinBuyPriceByLevel(level);
        if (LocalData::CoinCount() < price)
            return false;
        LocalData::AddLevelBuyCount(level);
        LocalData::SetCoinCount(LocalData::CoinCount() - price);
    } else {
        return false;
    }

    // Reached only after a payment. The hero is not placed here; that takes a call of
    // AddMergeItem.
    LocalData::AddTaskProgressCountByType(TaskType::购买x个角色);
    return true;
}

int MergeManager::GetNullSlotIndex() const
{
    // Level 0 marks an empty slot, and the first one found is taken.
    const auto empty = std::ranges::find(mergeItemInfos, 0, &MergeItemInfo::level);
    return empty != mergeItemInfos.end() ? empty->slotId : NoSlot;
}

int MergeManager::GetEmptySlotCount() const
{
    return static_cast<int>(std::ranges::count(mergeItemInfos, 0, &MergeItemInfo::level));
}

void MergeManager::AddMergeItem(int level)
{
    AddMergeItem(GetNullSlotIndex(), level);
}

void MergeManager::AddMergeItem(int slotIndex, int level)
{
    if (slotIndex < 0)
        return Log::Error("位置满了！！"); // The board is full.
    if (mergeRoot)
        return mergeRoot->AddMergeItem(slotIndex, level);

    SetSlotLevel(slotIndex, level);
    EventCenter::Broadcast(GameEvent::场上合成状态变化);
    LocalData::SetSlotItemLevels();
}

void MergeManager::AddMergeItem(const std::vector<int>& levels)
{
    // A free slot is looked for anew for each level. Once there is none, the remaining levels are
    // logged and dropped.
    for (const int level : levels)
        AddMergeItem(level);
}

void MergeManager::SetSlotLevel(int slotIndex, int level)
{
    MergeItemInfo& slot = mergeItemInfos.at(static_cast<std::size_t>(slotIndex));
    slot.level = level;
    // A random start keeps the slots from running in step.
    slot.floatingTime = Random::Cosmetic().Range(0.0f, float{GameConstant::FloatingWordInterval});
}

BigInt MergeManager::GetCoinProfitBuyLevel(int level) const
{
    // An empty slot has to be caught here, as RowOf throws when it finds no row.
    return level == 0 ? BigInt(0) : ParseBigInt(RowOf(level).CoinProfit);
}

BigInt MergeManager::GetTotalCoinProfit() const
{
    BigInt total = 0;
    for (const MergeItemInfo& slot : mergeItemInfos)
        total += GetCoinProfitBuyLevel(slot.level);
    // The total is never 0: an empty board still yields 1.
    return total == 0 ? BigInt(1) : total;
}

}
