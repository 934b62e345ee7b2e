/*
 * Moves a monster up to the hero and explodes it there. Touch and lost health both lead to Dead,
 * which starts the attack clip; the clip's blow event then runs OnAttackJudge for damage and
 * rewards, and its end completes the death.
 */
#include "game/battle/BombMonster.h"

#include "engine/physics/Body.h"
#include "engine/rig/RigPlayer.h"
#include "game/battle/RigNeeds.h"

namespace game {

void BombMonster::Validate() const
{
    Role::Validate(); // NOLINT(bugprone-parent-virtual-call): it needs fewer clips than other monsters.
    GetNode().Get<Body>();
    NeedClips(GetNode(), {Clips::Walk, Clips::Hurt});
    NeedBlowIn(GetNode(), Clips::Attack);
}

void BombMonster::RegisterAnimationEvent()
{
    animationState->event.Add({this, [this](std::string_view event) {
                                   if (event == Clips::BlowEvent)
                                       OnAttackJudge();
                               }});
    animationState->completed.Add({this, &BombMonster::OnClipCompleted});
}

void BombMonster::OnClipCompleted(std::string_view clip)
{
    // A hurt clip that ends after death is ignored, and the attack clip counts as the death clip.
    if (state != RoleState::dead && clip == Clips::Hurt)
        OnHurtAnimationPlayCompleted();
    else if (state == RoleState::dead && clip == Clips::Attack)
        OnDeadAnimationPlayCompleted();
}

// Being in range is not enough for it: it goes on until it touches.
void BombMonster::UpdateMove()
{
    if (HasLiveTarget())
        StepTowardTarget();
    else
        Idle();
}

void BombMonster::OnTriggerBegin(BoxCollider& other)
{
    if (state == RoleState::dead || other.Tag() != Tags::Hero)
        return;

    attackTarget = &other.GetNode().Get<HealthObject>();
    Attack();
}

void BombMonster::Dead()
{
    if (state == RoleState::dead)
        return;

    // Set before the rest, so that a second call returns early and the kill is counted once.
    state = RoleState::dead;
    SetEmptyAnimation(Clips::BodyTrack, Clips::MixOutTime);
    SetAnimation(Clips::OverlayTrack, Clips::Attack, false, 2);
    CountKill();
}

void BombMonster::OnAttackJudge()
{
    // An explosion set off by touch can come with health left, so it is cleared here.
    health = 0;
    UpdateHealthBar();
    // Checked again at the blow, since the target may have died or moved away after the clip
    // began.
    if (HasLiveTarget() && TargetInAttackRange())
        attackTarget->BeAttack(damage());

    Collider().SetEnabled(false);
    SpawnFlyCoin(FlyCoinType::单个, 1);
    CheckSpawnFlyPackage();
}

}
