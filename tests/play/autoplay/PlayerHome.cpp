/*
 * Does the chores between battles and decides when to start the next one. KeepHouse goes through
 * them in a fixed order and stops at the first that found something to do, so the board is looked
 * at afresh on the next turn and a battle starts only when no chore is left. Purchases depend on
 * the purse, and the start also on how the last recorded battle went.
 */
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "play/autoplay/Player.h"
#include "screens/hud/TimePackage.h"
#include "support/Home.h"

#include <algorithm>

namespace autoplay {

using namespace game;
using support::FindNode;
using support::NodeAt;
using support::Slot;

namespace {

// Up to this level the game recommends a hero of the same.
constexpr int LastAdvisedLevel = 5;

// After a defeat or a close call, the next hero is waited for, but no longer than this.
constexpr double Patience = 8 * 60;
constexpr float CloseCall = 0.6f;

const std::vector<MergeItemInfo>& Board()
{
    return MergeManager::Instance().mergeItemInfos;
}

bool HasBestHero()
{
    return LocalData::MergeLevel() == GameConstant::MaxMergeLevel;
}

bool HasRoom()
{
    return MergeManager::Instance().GetEmptySlotCount() > 0;
}

}

bool Player::KeepHouse()
{
    return MergePair() || SellLeftover() || OpenPackage() || ClaimTasks() || BuyWithDiamonds() || BuyWithCoins() ||
           PrepareAndStart();
}

bool Player::MergePair()
{
    // Asking for a to.slotId below from.slotId keeps a slot from being paired with itself and
    // settles the direction: equal tokens in slots 2 and 5 are dragged from 5 to 2.
    for (const MergeItemInfo& to : Board())
        for (const MergeItemInfo& from : Board())
            if (to.slotId < from.slotId && to.level == from.level && to.level > 0 &&
                to.level < GameConstant::MaxMergeLevel) {
                hand.Drag(Slot(from.slotId), Slot(to.slotId));
                return true;
            }
    return false;
}

// A token below all that the buy button offers will never find its twin.
bool Player::SellLeftover()
{
    // With a merge level of 12, tokens of levels 1 to 3 are sold. Up to a merge level of 9 nothing
    // is, as no level lies between 0 and 1.
    const auto leftover = std::ranges::find_if(
        Board(), [](const MergeItemInfo& slot) { return slot.level > 0 && slot.level < LocalData::MergeLevel() - 8; });
    if (leftover == Board().end())
        return false;

    hand.Drag(Slot(leftover->slotId), NodeAt("HomePanel/Trash"));
    return true;
}

bool Player::OpenPackage()
{
    using screens::TimePackage;
    return TimePackage::Count() > 0 && TimePackage::OpenTime() <= 0 && hand.TryTap("TimePackage/ItemRoot");
}

bool Player::ClaimTasks()
{
    if (!FindNode("HomePanel/TaskButton/RedPoint") || !hand.TryTap("HomePanel/TaskButton"))
        return false;

    // The button is looked up anew after each wait, because a tap may change the list. The loop
    // ends when none is found.
    for (hand.Wait(1); FindNode("TaskPanel/ReceiveButton"); hand.Wait(1))
        hand.Tap(NodeAt("TaskPanel/ReceiveButton"));
    hand.Tap("TaskPanel/Close");
    return true;
}

// The best token in the shop, as long as the price of a prop stays in the purse.
bool Player::BuyWithDiamonds()
{
    constexpr int FirstHeroWithDiamondOffers = 6;
    // Two levels below the hero: for hero 8 it is level 6, which is child 5 of the list, as
    // children count from 0.
    const int level = LocalData::MergeLevel() - 2;
    if (LocalData::MergeLevel() < FirstHeroWithDiamondOffers || HasBestHero() || !HasRoom() ||
        LocalData::DiamondCount() <
            MergeManager::Instance().GetDiamondBuyPriceByLevel(level) + GameConstant::DiamondCostByProp)
        return false;

    hand.Tap("HomePanel/ShopButton");
    hand.Wait(1);
    hand.Tap(NodeAt("ShopPanel/RoleScrollView/Content").Child(level - 1).At("DiamondButton"));
    hand.Tap("ShopPanel/Close");
    return true;
}

// When coins are short the button offers lesser tokens, which are taken only if they are the better bargain.
bool Player::BuyWithCoins()
{
    const MergeManager& board = MergeManager::Instance();
    const int best = std::max(LocalData::MergeLevel() - 4, 1);
    const int offered = board.recommendBuyLevel();
    const BigInt price = board.GetCoinBuyPriceByLevel(offered);
    // With a merge level of 10, best is 6. If level 4 is offered, four of them (1 << 2) may cost
    // no more than one of level 6.
    return HasRoom() && price <= LocalData::CoinCount() &&
           price * (1 << (best - offered)) <= board.GetCoinBuyPriceByLevel(best) && hand.TryTap("HomePanel/BuyButton");
}

bool Player::BuyProp(PropType type)
{
    const int number = static_cast<int>(type);
    // A prop is bought only when none is owned and the level has reached its number. Turning down
    // an owned one lets PrepareAndStart move on to the start button in the turn after a purchase.
    if (LocalData::GetPropCount(type) > 0 || LocalData::DiamondCount() < GameConstant::DiamondCostByProp ||
        GameManager::Instance().level < number)
        return false;

    hand.Tap("HomePanel/ShopButton");
    hand.Tap("ShopPanel/PropButton");
    hand.Wait(1);
    hand.Tap(NodeAt("ShopPanel/PropScrollView/Content").Child(number - 1).At("DiamondButton"));
    hand.Tap("ShopPanel/Close");
    return true;
}

bool Player::PrepareAndStart()
{
    if (!FeelsReady())
        return false;
    if (Health() < CloseCall && BuyProp(PropType::医疗包))
        return true;
    if (HasBestHero() && (BuyProp(PropType::炸弹) || BuyProp(PropType::能量电池)))
        return true;
    return hand.TryTap("HomePanel/StartButton");
}

bool Player::FeelsReady() const
{
    const int level = GameManager::Instance().level;
    const int hero = LocalData::MergeLevel();
    if (level <= LastAdvisedLevel && hero < level)
        return false;
    if (results.empty() || (HasBestHero() && LocalData::GetPropCount(PropType::医疗包) > 0))
        return true;

    const Result& last = results.back();
    const bool wentWell = last.isWon && last.healthLeft >= CloseCall;
    // After a defeat with hero 7 this is true once hero 8 is there, or when 480 seconds have
    // passed since the battle ended.
    return wentWell || hero > last.hero || Now() > last.time + Patience;
}

}
