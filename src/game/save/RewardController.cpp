/*
 * Turns reward records into changes of the save. A vague kind must first go through
 * FormatRewardData, which rewrites the record as coins or a prop; GetReward then adds each record,
 * times a ratio, to the coins, diamonds, props or merge tokens. Records on offer are held by
 * LocalData as JSON until they are cleared, or until RestoreLostRewardDatas resolves and grants
 * them.
 */
#include "game/save/RewardController.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/util/NumberUtils.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

constexpr int FewCoins = 5;
constexpr int ManyCoins = 8;
constexpr int PropKinds = 4;

// The four props stand in the same order in both enumerations.
std::optional<PropType> PropOf(RewardType type)
{
    // The range test and the subtraction need the four props to stay side by side in RewardType.
    // 炸弹 gives 1, and 击退波, three places on, gives 4.
    if (type < RewardType::炸弹 || type > RewardType::击退波)
        return std::nullopt;
    return static_cast<PropType>(static_cast<int>(type) - static_cast<int>(RewardType::炸弹) + 1);
}

RewardData Coins(const BigInt& amount)
{
    return {RewardType::金币, NumberUtils::BigIntegerToShowString(amount)};
}

void Grant(const RewardData& record, int ratio)
{
    if (record.type == RewardType::金币) {
        // The amount travels as the text the player saw, so it is parsed back before the ratio is
        // applied.
        const BigInt amount = NumberUtils::ShowStringToBigInteger(record.coinShowString);
        LocalData::SetCoinCount(LocalData::CoinCount() + amount * ratio);
    } else if (record.type == RewardType::钻石) {
        LocalData::SetDiamondCount(LocalData::DiamondCount() + record.count * ratio);
    } else if (record.type == RewardType::角色) {
        // For a hero the count is a level, so the ratio repeats the token instead of multiplying:
        // level 3 at ratio 2 gives two tokens of level 3, not one of level 6.
        for (int token = 0; token < ratio; ++token)
            MergeManager::Instance().AddMergeItem(record.count);
    } else if (const auto prop = PropOf(record.type)) {
        LocalData::AddPropCount(*prop, record.count * ratio);
    }
}

}

BigInt RewardController::CoinBase()
{
    // The floor of 1 serves early players: merge level 10 asks for the price of level 6, but merge
    // level 3 would ask for level -1 and gets level 1.
    return MergeManager::Instance().GetCoinBuyPriceByLevel(std::max(LocalData::MergeLevel() - 4, 1));
}

RewardData& RewardController::FormatRewardData(RewardData& record)
{
    switch (record.type) {
    case RewardType::少量金币:
        return record = Coins(CoinBase() * FewCoins);
    case RewardType::大量金币:
        return record = Coins(CoinBase() * ManyCoins);
    case RewardType::随机金币:
        // The float bounds allow fractions between the two fixed rewards, such as 6.5 times the
        // base.
        return record = Coins(
                   NumberUtils::BigIntegerMultiplyFloat(CoinBase(), Random::Range(float{FewCoins}, float{ManyCoins})));
    case RewardType::随机道具:
        // A draw of 0.3 gives ceil(1.2) - 1 = 1, the second prop. A draw of exactly 0 would give
        // -1, one before 炸弹, so it is raised to 0. The count stays as it was.
        record.type = static_cast<RewardType>(static_cast<int>(RewardType::炸弹) +
                                              std::max(CeilToInt(PropKinds * Random::Value()) - 1, 0));
        return record;
    default:
        return record;
    }
}

void RewardController::GetReward(const std::vector<RewardData>& records, int ratio)
{
    AudioManager::Instance().Play(AudioName::领取奖励);
    for (const RewardData& record : records)
        Grant(record, ratio);
}

Ref<Sprite> RewardController::GetRewardSprite(RewardType type)
{
    if (type == RewardType::金币 || type == RewardType::少量金币)
        return ResourceLoader::LoadRewardSprite("img_reward1");
    if (type == RewardType::大量金币)
        return ResourceLoader::LoadRewardSprite("img_reward9");
    if (type == RewardType::钻石)
        return ResourceLoader::LoadRewardSprite("img_reward5");
    if (const auto prop = PropOf(type))
        return ResourceLoader::LoadPropSprite(*prop);
    return nullptr;
}

void RewardController::PreSetLostRewardDatas(const std::vector<RewardData>& records)
{
    LocalData::PreSetLostRewardDatas(RewardsToJson(records));
}

void RewardController::CleanLostRewardDatas()
{
    LocalData::PreSetLostRewardDatas("");
}

void RewardController::RestoreLostRewardDatas()
{
    std::vector<RewardData> records = LocalData::GetLostRewardDatas();
    Log::Info("恢复奖励:{}", RewardsToJson(records)); // Restoring rewards.
    if (records.empty())
        return;

    // Saved records may still be vague, and Grant passes over those without a word, so they are
    // resolved first.
    for (RewardData& record : records)
        FormatRewardData(record);
    GetReward(records, 1);
    CleanLostRewardDatas();
}

}
