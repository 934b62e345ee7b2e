/*
 * Connects an actor to its rig: the signals of the animation player become calls of virtual
 * methods, which the derived classes fill with their attacks and reactions. It also holds the
 * tools that these share, such as playing clips, tinting the rig, drawing the health bar and
 * firing fans of bullets. The parts are looked up once at creation, and nearly everything here
 * relies on them.
 */
#include "game/battle/Role.h"

#include "engine/effects/HealthBar.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/BoneFollower.h"
#include "engine/rig/RigRenderer.h"
#include "game/battle/Bullet.h"
#include "game/battle/EffectFactory.h"
#include "game/battle/ParticleAutoRecycle.h"

namespace game {

void Role::OnCreate()
{
    Init();
    // Init must have run, because the handlers are added to the player that it finds.
    RegisterAnimationEvent();
}

void Role::Init()
{
    skeletonAnimation = &GetNode().GetInChildren<RigRenderer>();
    animationState = &skeletonAnimation->Player();
    healthBar = &GetNode().Get<HealthBar>();
    collider = &GetNode().Get<BoxCollider>();
    // The list is only added to, so Init must run once for each object. A role without muzzles
    // keeps it empty.
    for (const BoneFollower* muzzle : GetNode().AllInChildren<BoneFollower>())
        muzzles.emplace_back(&muzzle->GetNode());
}

void Role::Validate() const
{
    GetNode().Get<HealthBar>();
    GetNode().Get<BoxCollider>();
}

void Role::RegisterAnimationEvent()
{
    animationState->event.Add({this, [this](std::string_view event) {
                                   if (event == Clips::BlowEvent)
                                       OnAttackJudge();
                               }});
    animationState->started.Add({this, [this](std::string_view clip) {
                                     if (clip == Clips::Attack)
                                         OnAttackAnimationStart();
                                 }});
    // A clip also ends when another one takes its track, while completed means that it was played
    // to its end. An attack that is cut short thus reaches only the first of the two.
    animationState->ended.Add({this, [this](std::string_view clip) {
                                   if (clip == Clips::Attack)
                                       OnAttackAnimationEnd();
                               }});
    animationState->completed.Add({this, &Role::OnClipCompleted});
}

void Role::OnClipCompleted(std::string_view clip)
{
    // Once the role is dead, an attack or hurt clip that still completes is ignored, or its
    // handler could bring the role back to life. Only the die clip counts then.
    if (state == RoleState::dead) {
        if (clip == Clips::Die)
            OnDeadAnimationPlayCompleted();
    } else if (clip == Clips::Attack) {
        OnAttackAnimationPlayCompleted();
    } else if (clip == Clips::Hurt) {
        OnHurtAnimationPlayCompleted();
    }
}

void Role::SetAnimation(int track, std::string_view clip, bool loop, float speed)
{
    animationState->Play(track, clip, loop);
    animationState->SetTimeScale(speed);
}

void Role::SetEmptyAnimation(int track, float mixDuration)
{
    animationState->Empty(track, mixDuration);
}

void Role::ResetRig()
{
    // A flash that was broken off can leave the rig beside its node and tinted. With a phase of 0
    // the fill colour does not show.
    skeletonAnimation->GetNode().SetLocalX(0);
    FillRig(Color::White, 0);
}

void Role::FillRig(Color fillColor, float phase)
{
    skeletonAnimation->Properties().fillColor = fillColor;
    skeletonAnimation->Properties().fillPhase = phase;
}

void Role::UpdateHealthBar(bool show)
{
    healthBar->UpdateBar(static_cast<float>(health), 0, static_cast<float>(maxHp()), show);
}

float Role::AttackClipLength() const
{
    return animationState->Duration(Clips::Attack);
}

float Role::AttackClipSpeed(float interval) const
{
    // A clip of 1 second in an interval of 0.5 runs at speed 2. An interval of 2 would give 0.5,
    // which is raised to 1. The interval must be above 0.
    return std::max(AttackClipLength() / interval, 1.0f);
}

void Role::SpawnBullets(BulletType type, int bulletPenetrate, Vec2 startPos, Vec2 endPos, float bulletNumberV,
                        float bulletAngleV)
{
    // Only the direction to endPos matters, not how far away it is.
    const Vec2 aim = Normalized(endPos - startPos);
    for (int k = 0; static_cast<float>(k) < bulletNumberV; ++k) {
        // Three bullets at 10 degrees are turned by 10, 0 and -10, and two by 5 and -5, so the fan
        // stays centred. A single bullet flies straight along the aim.
        const Vec2 dir = Rotated(aim, ((bulletNumberV - 1) / 2 - static_cast<float>(k)) * bulletAngleV);
        if (Bullet* bullet = EffectFactory::SpawnBullet(type, bulletId, startPos, dir, repelRange))
            bullet->SetProperties(damage(), bulletPenetrate, critProbability);
    }
}

void Role::FlashMuzzle(Node& muzzle, Vec2 aim) const
{
    // There may be no flash for a bullet. One that does come must carry a ParticleAutoRecycle.
    if (const Node* flash = EffectFactory::SpawnShootEffect(bulletId, Vec2(muzzle.Position()), aim))
        flash->Get<ParticleAutoRecycle>().posTarget = &muzzle;
}

}
