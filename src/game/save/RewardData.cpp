/*
 * Converts reward lists to and from the JSON text kept in the save. Reading checks each record as
 * soon as it is built, and a single bad one rejects the whole list, so callers get either a
 * complete list or none.
 */
#include "game/save/RewardData.h"

#include "engine/data/Json.h"
#include "framework/util/NumberUtils.h"
#include "game/Prelude.h"
#include "game/data/GameConstant.h"

namespace game {
namespace {

// No offer comes near it, and it can be added to any saved count without overflow.
constexpr int MaxRewardCount = 1'000'000;

bool CanBeGranted(const RewardData& record)
{
    if (NameOf(record.type).empty() || record.count < 0 || record.count > MaxRewardCount)
        return false;
    // Here the count is a level, so 0 is refused too, though it passes for other kinds.
    if (record.type == RewardType::角色)
        return record.count >= 1 && record.count <= GameConstant::MaxMergeLevel;

    // Grant parses this same text without a catch, so text that makes the parser throw has to be
    // refused here.
    try {
        return record.type != RewardType::金币 || NumberUtils::ShowStringToBigInteger(record.coinShowString) >= 0;
    } catch (const Error&) {
        return false;
    }
}

}

std::string RewardsToJson(const std::vector<RewardData>& records)
{
    Json::Array list;
    for (const RewardData& record : records)
        list.emplace_back(Json::Members{{"type", static_cast<int>(record.type)},
                                        {"count", record.count},
                                        {"coinShowString", record.coinShowString}});
    return Json(std::move(list)).Write();
}

std::optional<std::vector<RewardData>> RewardsFromJson(std::string_view text)
{
    const std::optional<Json> list = Json::Parse(text);
    // JSON that is not an array counts as damage, while an empty array gives an empty list.
    if (!list || !list->AsArray())
        return std::nullopt;

    std::vector<RewardData> records;
    for (const Json& item : *list->AsArray()) {
        // A missing or non-integer count becomes -1, which CanBeGranted refuses.
        RewardData& record = records.emplace_back(static_cast<RewardType>(item["type"].AsInt().value_or(-1)),
                                                  item["count"].AsInt().value_or(-1));
        if (const std::string* coins = item["coinShowString"].AsString())
            record.coinShowString = *coins;
        if (!CanBeGranted(record))
            return std::nullopt;
    }
    return records;
}

}
