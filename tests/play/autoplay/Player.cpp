/*
 * Decides what the player does next, one step per turn. TakeTurn first brings the record of
 * battles up to date, then either fights or tends to what is on the screen: an ad or a dialog
 * first, and the tutorial and the home screen only when neither is in the way. A turn that finds
 * nothing to do lets game time pass, so a caller can go on calling TakeTurn in a loop.
 */
#include "play/autoplay/Player.h"

#include "game/battle/Hero.h"
#include "game/flow/GameManager.h"
#include "support/Ads.h"
#include "support/Home.h"

#include <algorithm>
#include <array>

namespace autoplay {

using namespace game;
using support::FindNode;

namespace {

constexpr double Glance = 0.2;

// The way out of each dialog that costs no video, and takes what is free.
constexpr std::array WaysOut{
    "RewardPanel/ReceiveButton",   "RewardPanel/CloseButton",     "NewMergePanel/CloseButton",
    "MergeLimitPanel/CloseButton", "LevelLimitPanel/CloseButton", "AndroidPraisePanel/SubmitButton",
    "WinPanel/SkipButton",         "FailPanel/SkipButton",
};

bool IsDialogOpen()
{
    return std::ranges::any_of(support::NodeAt("WindowRoot").Children(), &engine::Node::IsActive);
}

}

void Player::TakeTurn()
{
    NoteResult();
    const GameState state = GameManager::Instance().state;
    if (state == GameState::战斗) {
        if (!FollowTutorial())
            Fight();
        hand.Wait(Glance);
        return;
    }

    hand.LetGo();
    if (!hand.IsReady())
        hand.Wait(Glance);
    else if (!AnswerDialog() && !(IsAtHome() && (FollowTutorial() || KeepHouse())))
        hand.Wait(1);
}

bool Player::IsAtHome()
{
    return GameManager::Instance().state == GameState::合成 && !IsDialogOpen() && !support::IsAdShowing();
}

float Player::Health()
{
    const Hero& hero = *GameManager::Instance().player;
    return static_cast<float>(hero.health) / static_cast<float>(hero.maxHp());
}

// Works by comparing the state with the record under way, so it has to run on each turn: a battle
// without a record opens one, and a record without a battle is closed and moved to the results.
void Player::NoteResult()
{
    const GameManager& game = GameManager::Instance();
    if (game.state == GameState::战斗 && !battle)
        battle = Result{.time = Now(), .level = game.level, .hero = game.mergeLevel};
    if (game.state == GameState::战斗 || !battle)
        return;

    // Until the next line overwrites it, time holds the start. A battle begun at 100 and seen to
    // end at 160 gets 60 seconds and a time of 160.
    battle->seconds = Now() - battle->time;
    battle->time = Now();
    battle->isWon = game.player->IsAlive();
    battle->healthLeft = Health();
    results.push_back(*std::exchange(battle, {}));
}

bool Player::AnswerDialog()
{
    // The ad between two levels comes unasked, and can only be sat out.
    if (support::IsAdShowing())
        return hand.TryTap("InterstitialCard/CloseAd");
    // The search stops at the first button that could be tapped, so a turn answers one dialog at
    // most.
    return std::ranges::any_of(WaysOut, [this](const char* path) { return hand.TryTap(path); });
}

bool Player::FollowTutorial()
{
    constexpr int LastLevelWithPointers = 2;
    if (GameManager::Instance().level > LastLevelWithPointers)
        return false;

    if (FindNode("FirstStartGuider") || FindNode("SecondStartGuider"))
        hand.Tap("HomePanel/StartButton");
    else if (FindNode("ShootButtonGuider"))
        hand.Hold("GamePanel/ShootButton");
    else if (FindNode("BombPropGuider"))
        hand.Tap("GamePanel/Prop1");
    else if (FindNode("BuyButtonGuider"))
        hand.Tap("HomePanel/BuyButton");
    else if (FindNode("MergeGuider"))
        hand.Drag(support::Slot(0), support::Slot(1));
    else
        return false;
    return true;
}

}
