#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The numbers are saved, and written in the tables. The vague kinds are resolved just before they are shown.
enum class RewardType {
    无,       // Nothing.
    金币,     // Coins, as many as the record's text says.
    少量金币, // A few coins.
    大量金币, // Many coins.
    随机金币, // Something between the two.
    钻石,     // Diamonds.
    角色,     // A hero token; the count is its level.
    炸弹,     // Bombs.
    医疗包,   // Medical bags.
    能量电池, // Energy batteries.
    击退波,   // Repel waves.
    随机道具, // One of those four.
};

struct RewardData {
    RewardData() = default;
    RewardData(RewardType kind, int amount) : type(kind), count(amount) {}
    RewardData(RewardType kind, std::string coins) : type(kind), coinShowString(std::move(coins)) {}

    bool operator==(const RewardData&) const = default;

    RewardType type = RewardType::无;
    int count = 0;
    std::string coinShowString; // As it is shown, such as "1.2k".
};

enum class RewardButtonType {
    领取,           // Claim.
    广告领取,       // Claim by video, or close.
    领取加广告领取, // Claim, or claim more by video.
};

// What the reward dialog is opened with.
struct RewardPanelData {
    std::vector<RewardData> rewardDatas;
    std::string titleDesc; // Translated. Empty for the default title.
    RewardButtonType buttonType = RewardButtonType::领取;
    int videoRewardRatio = 1;
    std::string source; // The video's placement.
};

// The saved form of a list. Reading gives nothing for a text that is damaged or holds what could not be granted.
std::string RewardsToJson(const std::vector<RewardData>& records);
std::optional<std::vector<RewardData>> RewardsFromJson(std::string_view text);

}
