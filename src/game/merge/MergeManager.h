#pragma once

#include "engine/data/BigInt.h"
#include "framework/util/MonoSingleton.h"
#include "game/Prelude.h"
#include "game/data/GameEnums.h"

namespace game {

class MergeRoot;

struct MergeItemInfo {
    int slotId = 0;
    int level = 0;          // 0 for an empty slot.
    float floatingTime = 0; // Seconds counted towards its next floating profit text.
};

// The model of the merge board: its slots, its prices and its income. It lives for the whole run; its view, MergeRoot,
// is attached only while the home screen shows.
class MergeManager final : public MonoSingleton<MergeManager> {
public:
    // Places under the pointer that are no slot.
    static constexpr int NoSlot = -1;
    static constexpr int TrashSlot = -5;

    Ref<MergeRoot> mergeRoot;
    std::vector<MergeItemInfo> mergeItemInfos;
    int enterSlotIndex = NoSlot; // Under the pointer.
    int moveSlotIndex = NoSlot;  // Being dragged.

    // Also ends a drag that is still held, which would otherwise move or sell its token at the next release.
    void DetachView();

    // What the home screen's buy button buys.
    int recommendBuyLevel() const { return recommendedLevel; }

    // Both rise with every purchase of that level.
    BigInt GetCoinBuyPriceByLevel(int level) const;
    int GetDiamondBuyPriceByLevel(int level) const;

    // Only pays. On true the caller adds the token.
    bool BuyMergeItem(int level, BuyType buyType);

    int GetNullSlotIndex() const;
    int GetEmptySlotCount() const;

    // Saved at once, and shown if a view is attached. A full board takes nothing.
    void AddMergeItem(int level);
    void AddMergeItem(int slotIndex, int level);
    void AddMergeItem(const std::vector<int>& levels);

    // Changes the model alone, and sets the slot's floating text out of step with the others.
    void SetSlotLevel(int slotIndex, int level);

    // Coins a second, before any speed-up. Even an empty board earns one.
    BigInt GetCoinProfitBuyLevel(int level) const;
    BigInt GetTotalCoinProfit() const;

private:
    void OnCreate() override;
    void RestoreData();
    void UpdateRecommendBuyLevel();

    int recommendedLevel = 0;
    int recommendBuyCount = 0;
};

}
