/*
 * Sets a hero up from his table row, moves him between idling, walking and death, and keeps his
 * health and energy. Init has to read the row before it sets health and attack speed, which derive
 * from it. Each frame, Update tends the idle or attack state and then drains or refills the energy
 * held by GameManager. A hit runs through BeAttack, Dead if it kills, and then Hurt, which passes
 * the result to SetHealth so that the save and the bar follow. Death ends the battle, and Revive
 * can resume it.
 */
#include "game/battle/Hero.h"

#include "engine/effects/FeedbackSet.h"
#include "engine/effects/HealthBar.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/rig/BoneFollower.h"
#include "engine/rig/RigRenderer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "framework/resources/ResourceLoader.h"
#include "game/Ports.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/MMEnergyBar.h"
#include "game/battle/RigNeeds.h"
#include "game/battle/TipBubble.h"
#include "game/data/GameConstant.h"
#include "game/data/GameUtils.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"

namespace game {
namespace {

constexpr std::string_view ShootFeedbackChild = "ShootMMFeedBack";
constexpr Vec3 BubbleFromHealthBar{1.72f, -0.5f, 0};
constexpr float HurtFillPhase = 0.3f;
constexpr float HurtRecoil = 0.5f;

int HealthAfterDefeat(int maxHp)
{
    // Single precision on purpose: the tables are balanced against ceil(0.3f * 100) == 31.
    return CeilToInt(GameConstant::DeathBackToHomeHpRatio * static_cast<float>(maxHp));
}

// Names other than the first two, unknown ones included, get the third sound. Hurt never asks with
// an empty name.
AudioName HurtAudio(std::string_view hurtSound)
{
    if (hurtSound == "hurt1")
        return AudioName::受击音效1;
    return hurtSound == "hurt2" ? AudioName::受击音效2 : AudioName::受击音效3;
}

}

void Hero::Init(const HeroConfigExcelItem& config, bool isNewLevel)
{
    shootFeedbacks = &GetNode().At(ShootFeedbackChild).Get<FeedbackSet>();
    GetNode().name = fmt::format("{}({})", config.Prefab, config.Id);
    state = RoleState::idle;
    attackTarget = nullptr;
    ResetRig();

    ParseConfig(config);
    SetProperties(isNewLevel);
    // Bubble and effects are made on the first Init only. A later one finds them attached and just
    // switches them off, so they don't pile up.
    if (!tipBubble)
        AttachBubbleAndEffects();
    SwitchOffBubbleAndEffects();
}

void Hero::ParseConfig(const HeroConfigExcelItem& config)
{
    const int hpBase = GameManager::Instance().levelConfig->HpBase;
    SetMaxHp(CeilToInt(GameConstant::HeroHpRatio * static_cast<float>(hpBase)));
    SetDamage(config.Damage);
    id = config.Id;
    bulletId = config.Id;
    critProbability = config.CritProbability;
    attackRange = config.AttackRange;
    attackInterval = config.AttackInterval;
    repelRange = config.RepelRange;
    bulletPenetrate = config.BulletPenetrate;
    bulletNumberV = config.BulletNumberV;
    bulletAngleV = config.BulletAngleV;
    bulletNumberH = config.BulletNumberH;
    shootTimeRatio = config.ShootTimeRatio;
    hurtSound = config.HurtSound;
}

void Hero::SetProperties(bool isNewLevel)
{
    attackSpeed = AttackClipSpeed(attackInterval);

    healthBar->Initialize();
    SetSpawnHp(isNewLevel);
    healthBar->SetAtOnce(static_cast<float>(health) / static_cast<float>(maxHp()));

    energyBar = &GetNode().Get<MMEnergyBar>();
    energyBar->UpdateBar(GameConstant::MaxEnergy, 0, GameConstant::MaxEnergy, true);
}

void Hero::SetSpawnHp(bool isNewLevel)
{
    // A saved value fits only while it lies between 0 and the current limit. With a limit of 100,
    // a saved 40 stays 40, while 120 or -1 gives 100. A saved 0 means he died, so he starts with
    // the defeat share rather than dead.
    const int saved = LocalData::PlayerHealth();
    if (isNewLevel || saved < 0 || saved > maxHp())
        SetHealth(maxHp());
    else
        SetHealth(saved == 0 ? HealthAfterDefeat(maxHp()) : saved);
}

void Hero::SetHealth(int value)
{
    health = value;
    LocalData::SetPlayerHealth(health);
    UpdateHealthBar();
}

// They stay with the hero when he goes back to his pool.
void Hero::AttachBubbleAndEffects()
{
    Node& bubble = ResourceLoader::LoadItem("TipBubble")->Instantiate(&GetNode());
    bubble.name = "TipBubble";
    bubble.SetLocalPosition(healthBar->offset + BubbleFromHealthBar);
    // Cancels the hero's own scale, which the child would inherit: at scale 2 the bubble gets 0.5
    // and shows at its normal size.
    bubble.SetScale(1 / GetNode().Scale().x);
    tipBubble = &bubble.Get<TipBubble>();

    healParticles = &EffectFactory::SpawnPropEffect("HealEffect", GetNode());
    speedUpParticles = &EffectFactory::SpawnPropEffect("AttackSpeedUpEffect", GetNode());
    speedUpParticles->GetNode().SetLocalPosition({0, 0, 2});
    speedUpParticles->GetNode().SetAngles({-110, 0, 0});
    batteryParticles = &EffectFactory::SpawnPropEffect("BatteryEffect", GetNode());
}

void Hero::SwitchOffBubbleAndEffects()
{
    tipBubble->HideEnergyTip();
    tipBubble->HideBombTip();
    tipBubble->HideHealTip();
    for (const Ref<ParticleSystem>& effect : {healParticles, speedUpParticles, batteryParticles})
        effect->GetNode().SetActive(false);
}

void Hero::Validate() const
{
    Role::Validate();
    NeedClips(GetNode(), {Clips::Idle, Clips::Walk, Clips::Attack, Clips::Die});
    NeedBlowIn(GetNode(), Clips::Attack);
    GetNode().Get<MMEnergyBar>();
    GetNode().GetInChildren<BoneFollower>();
    GetNode().At(ShootFeedbackChild).Get<FeedbackSet>();
}

void Hero::Idle()
{
    if (state == RoleState::dead)
        return;

    state = RoleState::idle;
    SetAnimation(Clips::BodyTrack, Clips::Idle, true, 1);
    SetEmptyAnimation(Clips::OverlayTrack, Clips::MixOutTime);
}

void Hero::Move()
{
    if (state == RoleState::dead)
        return;

    state = RoleState::move;
    SetEmptyAnimation(Clips::OverlayTrack, Clips::MixOutTime);
    SetAnimation(Clips::BodyTrack, Clips::Walk, true, GameUtils::GetHeroMoveSpeed(id));
}

void Hero::Update()
{
    // While walking or dead he neither seeks targets nor tends the attack clip, but energy and the
    // speed-up effect go on.
    if (state == RoleState::attack)
        UpdateAttack();
    else if (state == RoleState::idle)
        UpdateIdle();

    UpdateEnergy();
    UpdateSpeedUpEffect();
}

void Hero::UpdateEnergy()
{
    GameManager& game = GameManager::Instance();
    const bool isFree = game.freeEnergyTime > 0;
    // Free energy freezes the stored amount: it neither drains nor refills until the free time is
    // over.
    if (!isFree) {
        const float full = GameConstant::MaxEnergy;
        // The rate is a full bar per EnergyCostTime seconds. If a full bar were 100 and that time
        // 5, a frame of 0.1 seconds would take 2, and the clamp stops at 0.
        if (game.shootButtonTouchDown)
            game.energy = std::max(game.energy - Time::Delta() / GameConstant::EnergyCostTime * full, 0.0f);
        else
            game.energy = std::min(game.energy + Time::Delta() / GameConstant::EnergyAddTime * full, full);
        energyBar->UpdateBar(game.energy, 0, full, true);
    }
    energyBar->SetBarGlowing(isFree);
}

void Hero::UpdateSpeedUpEffect()
{
    speedUpParticles->GetNode().SetActive(GameManager::Instance().isAttackSpeedUp());
}

void Hero::AddHp(int value)
{
    // Heals at most what is missing: with 90 of 100, a value of 30 adds 10.
    SetHealth(health + std::min(value, maxHp() - health));
}

void Hero::BeAttack(int value)
{
    if (!IsAlive())
        return;

    // A shot that lands after the last wave, or at home, must not lose a level that is not being fought.
    const bool mayDie = GameManager::Instance().state == GameState::战斗;
    // With health 5 and a hit of 8 outside a battle, min gives 4 and he keeps 1.
    HealthObject::BeAttack(mayDie ? value : std::min(value, health - 1));
    // Needed after a deadly hit too: Dead sets health to 0 without saving it, and Hurt does the
    // saving, which is how SetSpawnHp later knows of the defeat.
    Hurt();
}

void Hero::Hurt()
{
    if (!hurtSound.empty())
        AudioManager::Instance().Play(HurtAudio(hurtSound));
    SetHealth(health);
    GameManager::Instance().hurtFeedbacks->Play();

    Node& rig = skeletonAnimation->GetNode();
    // Ends a recoil still under way, so that two quick hits don't both pull at the rig's x. The
    // new one brings it back to 0 and clears the red.
    Tween::KillAll(rig);
    FillRig(Color::Red, HurtFillPhase);
    Tween::Sequence(rig)
        .Then(Tween::MoveX(rig, -HurtRecoil, 0.1f).Eased(Ease::OutQuad))
        .Then(Tween::MoveX(rig, 0, 0.1f).Eased(Ease::InQuad))
        .OnComplete({this, [this] { FillRig(Color::White, 0); }});
}

void Hero::Dead()
{
    if (state == RoleState::dead)
        return;

    state = RoleState::dead;
    GameManager::Instance().state = GameState::关卡结算;
    EventCenter::Broadcast(GameEvent::禁用道具);
    tipBubble->HideBombTip();
    tipBubble->HideHealTip();

    health = 0;
    SetEmptyAnimation(Clips::OverlayTrack, Clips::MixOutTime);
    SetAnimation(Clips::BodyTrack, Clips::Die, false, 1);
    AudioManager::Instance().Play(AudioName::玩家死亡);
}

void Hero::OnDeadAnimationPlayCompleted()
{
    Service<ScreenPort>().OpenFail();
}

void Hero::Revive(bool fullHp)
{
    AudioManager::Instance().Play(AudioName::复活);
    if (fullHp) {
        GameManager::Instance().state = GameState::战斗;
        EventCenter::Broadcast(GameEvent::可用道具);
    }
    SetHealth(fullHp ? maxHp() : HealthAfterDefeat(maxHp()));
    // Idle turns away a dead hero, so the state has to change first.
    state = RoleState::idle;
    Idle();
}

}
