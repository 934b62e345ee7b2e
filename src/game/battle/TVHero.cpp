/*
 * Runs a beam that hits all monsters in range at intervals, without bullets. The start of the
 * attack clip brings up light and sound, its blow event arms the beam, and UpdateAttack then
 * counts the time between burns. The beam goes out when the clip completes, when another state
 * cuts it off, or when the hero is disabled.
 */
#include "game/battle/TVHero.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/FeedbackSet.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioManager.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/Monster.h"
#include "game/battle/ParticleAutoRecycle.h"
#include "game/data/GameUtils.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

constexpr AudioName BeamSound = AudioName::射击音效2;
constexpr float LitAlpha = 0.45f;

}

void TVHero::ReadFields(Fields& fields)
{
    fields.Read("damageInterval", damageInterval);
}

void TVHero::OnCreate()
{
    // The base comes first, since it collects the muzzles under which the lights are looked up.
    Hero::OnCreate();
    for (const Ref<Node>& muzzle : muzzles)
        for (SpriteRenderer* light : muzzle->AllInChildren<SpriteRenderer>())
            lights.emplace_back(light);
}

void TVHero::OnDisable()
{
    // A hero can be disabled in mid-beam, and no later clip event would then silence the sound.
    // The lights go dark at once instead of fading, and one that no longer exists is passed over.
    AudioManager::Instance().Stop(BeamSound);
    canAttack = false;
    for (const Ref<SpriteRenderer>& light : lights)
        if (light)
            light->SetColor(light->GetColor().WithAlpha(0));
}

void TVHero::OnAttackAnimationStart()
{
    AudioManager::Instance().Play(BeamSound);
    FadeLights(LitAlpha, GameManager::Instance().isAttackSpeedUp() ? 0.25f : 0.5f);
}

void TVHero::StartAttack()
{
    canAttack = true;
    // The timer starts full, so the next frame takes it past the limit: 0.5 plus a frame of 0.02
    // is more than 0.5.
    attackTime = damageInterval;
}

void TVHero::UpdateAttack()
{
    Hero::UpdateAttack();
    if (!canAttack)
        return;

    GameManager& game = GameManager::Instance();
    attackTime += Time::Delta();
    if (attackTime <= (game.isAttackSpeedUp() ? damageInterval / 2 : damageInterval))
        return;

    // The excess is dropped: a burn at 0.51 starts the next count from 0, not from 0.01.
    attackTime = 0;
    shootFeedbacks->Play();
    for (Monster* monster : game.GetMonsterList())
        if (IsOtherInMyAttackRange(Vec2(monster->GetNode().Position())))
            Burn(*monster);
}

void TVHero::Burn(Monster& monster) const
{
    Node& target = monster.GetNode();
    // The collider's offset is in the monster's own scale. At (2, 1), with an offset of (0, 1) and
    // a scale of 0.5, the effect appears at (2, 1.5).
    const Vec2 middle = Vec2(target.Position()) + monster.Collider().offset * target.Scale();
    if (const Node* effect = EffectFactory::SpawnHitEffect(bulletId, Vec3(middle, 0)))
        effect->Get<ParticleAutoRecycle>().zTarget = &target;

    AudioManager::Instance().Play(AudioName::击中音效2_电视人);
    // The number is shown as an ordinary hit even though critProbability goes into the damage,
    // because isCrit is false here.
    monster.BeAttack(GameUtils::GetRealDamage(damage(), critProbability), repelRange, false);
}

void TVHero::OnAttackAnimationEnd()
{
    // Still attacking means that the next attack clip has taken over, and the beam with it.
    if (state != RoleState::attack)
        SwitchBeamOff();
}

void TVHero::OnAttackAnimationPlayCompleted()
{
    // The beam is put out before the base reacts, so an attack that it starts is not switched off
    // again afterwards.
    SwitchBeamOff();
    Hero::OnAttackAnimationPlayCompleted();
}

void TVHero::SwitchBeamOff()
{
    canAttack = false;
    AudioManager::Instance().Stop(BeamSound);
    FadeLights(0, 0.25f);
}

void TVHero::FadeLights(float alpha, float seconds) const
{
    for (const Ref<SpriteRenderer>& light : lights) {
        // A fade that is still running would pull the same alpha towards its old goal.
        Tween::KillAll(*light);
        Tween::Fade(*light, alpha, seconds);
    }
}

}
