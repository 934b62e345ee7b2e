/*
 * Plays one moment of a battle. Props come first: the monsters near the hero, the hero's health
 * and what is already at work give a list of wanted ones, and the first that is owned and within
 * reach is used. Otherwise the shoot button is held or let go.
 */
#include "game/battle/Monster.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "play/autoplay/Player.h"
#include "support/Sparring.h"

#include <fmt/format.h>

#include <algorithm>

namespace autoplay {

using namespace game;

namespace {

// A boss counts for several.
int ThreatWithin(float distance)
{
    constexpr int BossWeight = 4;
    int threat = 0;
    for (const Monster* monster : GameManager::Instance().GetMonsterList())
        if (Length(Vec2(monster->GetNode().Position() - GameManager::HeroPosition)) < distance)
            threat += monster->isBoss ? BossWeight : 1;
    return threat;
}

// Those that would help right now, the most urgent first.
std::vector<PropType> WantedProps(float health)
{
    const GameManager& game = GameManager::Instance();
    const int atHand = ThreatWithin(4.5f);
    const int coming = ThreatWithin(10);
    const bool isHealing = game.healCount > 0;

    std::vector<PropType> wanted;
    if (health < 0.4f && !isHealing)
        wanted.push_back(PropType::医疗包);
    // A boss within 4.5 counts 4 in both sums, so one more monster within 10 brings coming to 5
    // and calls for a bomb even at full health.
    if (coming >= 5 && (atHand >= 4 || health < 0.6f))
        wanted.push_back(PropType::炸弹);
    if (atHand >= 3 && health < 0.7f)
        wanted.push_back(PropType::击退波);
    if (ThreatWithin(7) >= 4 && game.energy > 20 && game.freeEnergyTime <= 0)
        wanted.push_back(PropType::能量电池);
    return wanted;
}

}

void Player::Fight()
{
    if (hand.IsReady() && std::ranges::any_of(WantedProps(Health()), [this](PropType type) { return UseProp(type); }))
        return;

    constexpr std::string_view ShootButton = "GamePanel/ShootButton";
    const bool isFiring = GameManager::Instance().shootButtonTouchDown;
    if (!support::WantsRapidFire(isFiring))
        hand.LetGo();
    else if (!isFiring && hand.IsReady() && support::Finger::CanTap(ShootButton))
        hand.Hold(ShootButton);
}

bool Player::UseProp(PropType type)
{
    const int owned = LocalData::GetPropCount(type);
    if (owned == 0 || !hand.TryTap(fmt::format("GamePanel/Prop{}", static_cast<int>(type))))
        return false;
    // NoteResult has filled battle before TakeTurn gets here. As the difference is counted, a tap
    // that spends nothing adds 0, while 3 owned before and 2 after add 1.
    battle->propsUsed += owned - LocalData::GetPropCount(type);
    return true;
}

}
