/*
 * Lets a monster run off to the right while each hit pays a coin in proportion to its damage. Its
 * death goes straight to Collapse instead of Monster::Dead, so the usual death coin is left out
 * and a delayed burst takes its place.
 */
#include "game/battle/RewardMonster.h"

#include "engine/tasks/Waits.h"
#include "framework/audio/AudioManager.h"
#include "framework/pool/PoolManager.h"
#include "game/battle/RigNeeds.h"

namespace game {
namespace {

constexpr float EscapeX = 10;

}

void RewardMonster::Validate() const
{
    Role::Validate(); // NOLINT(bugprone-parent-virtual-call): it needs fewer clips than other monsters.
    NeedClips(GetNode(), {Clips::Walk, Clips::Die});
}

void RewardMonster::Update()
{
    // A hurt or dead one stands still, but its depth is kept up to date all the same.
    if (state == RoleState::move)
        UpdateMove();
    UpdatePosZ();
}

void RewardMonster::UpdateMove()
{
    const float x = GetNode().LocalPosition().x;
    // An escape does not pass through Collapse, so it counts no kill and drops no package.
    if (x > EscapeX)
        PoolManager::Despawn(GetNode());
    else
        GetNode().SetLocalX(x + moveSpeed * Time::Delta());
}

// The coin is worth the whole blow, even where less health was left.
void RewardMonster::BeAttack(int value, float pushRange, bool isCrit)
{
    Monster::BeAttack(value, pushRange, isCrit);
    // A blow of 20 against a full health of 200 gives a ratio of 0.1. Without the casts the
    // integer division would give 0.
    SpawnFlyCoin(FlyCoinType::单个, static_cast<float>(value) / static_cast<float>(maxHp()));
    AudioManager::Instance().Play(AudioName::金马桶受击);
}

void RewardMonster::Dead()
{
    Collapse(2);
    Run(BurstIntoCoins());
}

Task<> RewardMonster::BurstIntoCoins()
{
    co_await Delay(300ms);
    SpawnCoinBurst(10);
    AudioManager::Instance().Play(AudioName::爆大量金币);
    AudioManager::Instance().Play(AudioName::金马桶死亡);
}

}
