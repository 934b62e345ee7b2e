#pragma once

#include "engine/core/Object.h"
#include "engine/data/BigInt.h"
#include "game/save/RewardData.h"

namespace engine {
class Sprite;
}

namespace game {

// Resolves and grants rewards, and keeps those on offer in the save, so that a crash cannot lose them.
class RewardController {
public:
    // The price of a token four levels below the best hero: what "a few" and "many" coins are counted in.
    static engine::BigInt CoinBase();

    // Turns a vague kind into coins or a prop, in place.
    static RewardData& FormatRewardData(RewardData& record);

    // Kinds that are still vague give nothing.
    static void GetReward(const std::vector<RewardData>& records, int ratio);

    // None for a hero, and for the kinds that have no one picture.
    static engine::Ref<engine::Sprite> GetRewardSprite(RewardType type);

    static void PreSetLostRewardDatas(const std::vector<RewardData>& records);
    static void CleanLostRewardDatas();

    // Grants what an earlier run left on offer.
    static void RestoreLostRewardDatas();
};

}
