/*
 * Names the text keys that code looks up, so that a key is written in one place. The values are
 * views of string literals, which live for the whole run. Two lists are built from them:
 * OtherRewardTitles gathers titles that must stay distinct from the gift titles, and All gathers
 * every key for the content compiler's check.
 */
#pragma once

#include <array>
#include <string_view>

// The terms of content/texts/ that code asks for. The content compiler makes sure of every one in All.
namespace game::Terms {

using Term = std::string_view;

inline constexpr Term Level = "1";
// The titles in OtherRewardTitles must not read like this one or StageGift. What has to differ is
// the text behind the keys, so a mere change of wording can break the rule too.
inline constexpr Term StarterGift = "4";
inline constexpr Term StageGift = "5";
inline constexpr Term PackageReady = "7";
// Four entries, as many as PropType has besides 空; indices here start at 0, while the prop numbers
// start at 1.
inline constexpr std::array<Term, 4> PropNames{"28", "29", "30", "31"};
inline constexpr std::array<Term, 4> PropDescriptions{"32", "33", "34", "35"};
inline constexpr Term PropsOwned = "36";     // {0}
inline constexpr Term UnlocksAtLevel = "37"; // {0}
// Takes two values, so the order in which they are passed matters.
inline constexpr Term PropNote = "38";       // {0} is its name, {1} its description.
inline constexpr Term Claim = "48";
inline constexpr Term Rewards = "49";
inline constexpr Term PropUnlocked = "54";
inline constexpr Term ClaimDouble = "56";
inline constexpr Term ClaimTriple = "57";
inline constexpr Term OfflineEarnings = "59";
inline constexpr Term FreeCoins = "60";
inline constexpr Term FreeDiamonds = "61";
inline constexpr Term RecommendedLevel = "63"; // {0}
inline constexpr Term Bought = "67";
inline constexpr Term BoardFull = "68";
inline constexpr Term NotEnoughCoins = "70";
inline constexpr Term NotEnoughDiamonds = "71";
inline constexpr Term SpeedUpStarted = "73";
inline constexpr Term NoVideo = "93";
inline constexpr Term RewardReceived = "99";
inline constexpr Term MessageEmpty = "105";
inline constexpr Term MessageSent = "106";
inline constexpr Term MessageNotSent = "107";
inline constexpr Term SpeedUp = "108";

// The reward dialog knows a stage gift by its title, so none of these may read like one of those two.
inline constexpr std::array OtherRewardTitles{Rewards,      PropUnlocked,   OfflineEarnings,  FreeCoins,
                                              FreeDiamonds, NotEnoughCoins, NotEnoughDiamonds};

// A new term has to be added here by hand, since nothing ties the constants above to this list.
// The prop arrays are spelled out entry by entry because the array's type is deduced from its
// elements, which must all be of type Term: 27 single terms and 2 times 4 entries make 35.
inline constexpr std::array All{Level,
                                StarterGift,
                                StageGift,
                                PackageReady,
                                PropNames[0],
                                PropNames[1],
                                PropNames[2],
                                PropNames[3],
                                PropDescriptions[0],
                                PropDescriptions[1],
                                PropDescriptions[2],
                                PropDescriptions[3],
                                PropsOwned,
                                UnlocksAtLevel,
                                PropNote,
                                Claim,
                                Rewards,
                                PropUnlocked,
                                ClaimDouble,
                                ClaimTriple,
                                OfflineEarnings,
                                FreeCoins,
                                FreeDiamonds,
                                RecommendedLevel,
                                Bought,
                                BoardFull,
                                NotEnoughCoins,
                                NotEnoughDiamonds,
                                SpeedUpStarted,
                                NoVideo,
                                RewardReceived,
                                MessageEmpty,
                                MessageSent,
                                MessageNotSent,
                                SpeedUp};

}
