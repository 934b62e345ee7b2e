/*
 * Carries out the props a player uses and decides when the hero's bubble hints at them. UseProp
 * counts the use and branches: the bomb and the repel wave are tasks that strike after short
 * delays, while the medical bag and the battery only set a count or a time on the manager.
 * UpdateProps then runs those down until the effect and its sound are switched off. The tip
 * functions share two flags, which ResetTipBubble clears.
 */
#include "game/flow/GameManager.h"

#include "engine/effects/FeedbackSet.h"
#include "engine/effects/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/battle/TipBubble.h"
#include "game/data/DesignTables.h"
#include "game/save/LocalData.h"

#include <limits>

namespace game {
namespace {

// The bomb sweeps the field from left to right. Neither bound belongs to a zone, and neighbouring zones overlap.
struct Blast {
    std::chrono::milliseconds fuse;
    float left;
    float right;
};

constexpr float Far = std::numeric_limits<float>::max();
// The fuses add up, so the blasts land about 350, 550 and 750 ms after the start. In the overlaps
// a monster can be struck twice: at x = -0.5 by the first and second blast, at x = 4.5 by the
// second and third.
constexpr std::array<Blast, 3> BombBlasts{{{350ms, -Far, 0}, {200ms, -1, 5}, {200ms, 4, Far}}};

constexpr float RepelDamageRatio = 0.2f;

// A prop that is already running goes on without starting its sound again.
void SwitchOn(const ParticleSystem& effect, AudioName sound)
{
    if (!effect.GetNode().IsActive()) {
        effect.GetNode().SetActive(true);
        AudioManager::Instance().Play(sound);
    }
}

void SwitchOff(const ParticleSystem& effect, AudioName sound)
{
    AudioManager::Instance().Stop(sound);
    effect.GetNode().SetActive(false);
}

}

void GameManager::UseProp(PropType propType)
{
    LocalData::AddTaskProgressCountByType(TaskType::使用x次道具);
    switch (propType) {
    case PropType::炸弹:
        ++prop1Count;
        return RunInLevel(UseBomb());
    case PropType::医疗包:
        ++prop2Count;
        return UseMedicalBag();
    case PropType::能量电池:
        ++prop3Count;
        return UseEnergyBattery();
    case PropType::击退波:
        ++prop4Count;
        return RunInLevel(UseRepelGun());
    case PropType::空:
        return;
    }
}

Task<> GameManager::UseBomb()
{
    AudioManager::Instance().Play(AudioName::炸弹);
    EffectFactory::SpawnPropEffect("Bomb", Vec2(-2, 7));

    for (const Blast& blast : BombBlasts) {
        boomFeedbacks->Play();
        co_await Delay(blast.fuse);
        // Positions are read after the wait, so a monster that walked during the fuse counts for
        // the zone it has reached.
        for (Monster* monster : GetMonsterList())
            if (const float x = monster->GetNode().Position().x; x > blast.left && x < blast.right)
                monster->BeAttack(levelConfig->HpBase, 0, true);
    }
}

void GameManager::UseMedicalBag()
{
    // A second bag used while one is running refills the count instead of adding to it, and the
    // wait for the next heal starts over.
    healCount = GameConstant::HealCount;
    nextHealTime = GameConstant::SingleHealTime;
    SwitchOn(player->healEffect(), AudioName::医疗包);
}

void GameManager::UseEnergyBattery()
{
    freeEnergyTime = GameConstant::EnergyBatteryTime;
    SwitchOn(player->batteryEffect(), AudioName::能量电池);
}

Task<> GameManager::UseRepelGun()
{
    AudioManager::Instance().Play(AudioName::击退波);
    waveFeedbacks->Play();
    EffectFactory::SpawnPropEffect("RepelWave", Vec2(-10, 4.5f));
    co_await Delay(100ms);

    // Each monster gets a fifth of HpBase, rounded up: 101 gives 20.2 and so 21.
    for (Monster* monster : GetMonsterList())
        monster->RepelToBornPosX(CeilToInt(RepelDamageRatio * static_cast<float>(levelConfig->HpBase)));
}

void GameManager::UpdateProps()
{
    // The count and the time double as running flags, so at 0 a prop costs nothing here.
    if (healCount > 0)
        UpdateHeal();
    if (freeEnergyTime > 0)
        UpdateBattery();
}

void GameManager::UpdateHeal()
{
    nextHealTime -= Time::Delta();
    if (nextHealTime >= 0)
        return;

    // A hero found dead when a heal falls due forfeits all that are left.
    healCount = player->IsAlive() ? healCount - 1 : 0;
    if (healCount == 0)
        SwitchOff(player->healEffect(), AudioName::医疗包);
    // This asks about life and not about the count, so the last heal is still given after the
    // effect has gone off. The share is rounded up: with a maxHp of 105 and ten heals it would be
    // 11.
    if (player->IsAlive()) {
        nextHealTime = GameConstant::SingleHealTime;
        player->AddHp(CeilToInt(static_cast<float>(player->maxHp()) / GameConstant::HealCount));
    }
}

void GameManager::UpdateBattery()
{
    // Clamping to exactly 0 is what lets the comparison below notice the end. Death ends the
    // battery at once.
    freeEnergyTime = player->IsAlive() ? std::max(freeEnergyTime - Time::Delta(), 0.0f) : 0;
    if (freeEnergyTime == 0)
        SwitchOff(player->batteryEffect(), AudioName::能量电池);
}

void GameManager::UpdateTipBubble()
{
    TipBubble& bubble = *player->tipBubble;
    const bool isStanding = player->IsAlive() && !player->isMoving();

    if (isStanding && !isThisWaveTipedHeal && state != GameState::关卡结算) {
        const float ratio =
            state == GameState::合成 ? GameConstant::HomeTipHealToHpRatio : GameConstant::DeathBackToHomeHpRatio;
        // The threshold is rounded up: a ratio of 0.5 and a maxHp of 101 would give 51.
        if (player->health <= CeilToInt(ratio * static_cast<float>(player->maxHp()))) {
            isThisWaveTipedHeal = true;
            bubble.ShowHealTip();
        }
    }

    // Unlike the heal tip this one has no flag. It is decided anew on every call and goes as soon
    // as the hero moves, dies or has energy.
    if (isStanding && energy == 0)
        bubble.ShowEnergyTip();
    else
        bubble.HideEnergyTip();
}

// The first crowd that a player ever meets brings the tutorial, and a bomb if there is none to learn with.
void GameManager::ShowBombTip()
{
    isThisWaveTipedBomb = true;
    if (Service<TutorialPort>().IsBombStepDone()) {
        player->tipBubble->ShowBombTip();
        return;
    }

    // The gift comes before the broadcast and the tutorial step, so both find a bomb in stock.
    if (LocalData::GetPropCount(PropType::炸弹) == 0)
        LocalData::AddPropCount(PropType::炸弹, 1);
    EventCenter::Broadcast(GameEvent::可用道具);
    Service<TutorialPort>().ShowBombStep(gamePanel->GetNode());
    gamePanel->ReleaseShootButton();
}

void GameManager::ResetTipBubble()
{
    isThisWaveTipedBomb = false;
    isThisWaveTipedHeal = false;
    player->tipBubble->HideBombTip();
    player->tipBubble->HideHealTip();
}

}
