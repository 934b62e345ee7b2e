/*
 * Picks the hero's target, runs his attack clip and fires his bullets. UpdateIdle starts a clip
 * once there is a reason to, and when it ends, OnAttackAnimationPlayCompleted looks for a target
 * again and either starts the next or goes idle. In between, OnAttackJudge fixes one aim point and
 * starts FireSalvos, a task that runs beside the clip and stops once it finds the hero out of the
 * attack state.
 */
#include "engine/core/Random.h"
#include "engine/effects/FeedbackSet.h"
#include "engine/rig/RigPlayer.h"
#include "engine/tasks/Waits.h"
#include "framework/audio/AudioManager.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GameManager.h"

namespace game {
namespace {

// The second sound is missing on purpose: it is the beam's loop, which the beam hero starts and stops himself.
AudioName ShootAudio(std::string_view shootSound)
{
    using enum AudioName;
    constexpr std::pair<std::string_view, AudioName> sounds[] = {
        {"shoot3", 射击音效3}, {"shoot4", 射击音效4}, {"shoot5", 射击音效5}, {"shoot6", 射击音效6},
        {"shoot7", 射击音效7}, {"shoot8", 射击音效8}, {"shoot9", 射击音效9}, {"shoot10", 射击音效10}};

    for (const auto& [name, sound] : sounds)
        if (name == shootSound)
            return sound;
    // Unknown names end up here, and so does shoot2.
    return 射击音效1;
}

}

void Hero::UpdateAttackTarget()
{
    const Vec2 here(GetNode().Position());
    // Starting from the range makes one loop do both tests: with range 5, monsters at 6, 4 and 3
    // leave the one at 3. One at exactly 5 is out of reach.
    float best = attackRange;
    attackTarget = nullptr;
    for (Monster* monster : GameManager::Instance().GetMonsterList()) {
        const float distance = Length(Vec2(monster->GetNode().Position()) - here);
        if (distance < best && !monster->Droping) {
            attackTarget = monster;
            best = distance;
        }
    }
}

bool Hero::HasReasonToAttack() const
{
    // The speed-up alone is reason enough, so he fires without a target while it lasts.
    return (attackTarget && attackTarget->IsAlive()) || GameManager::Instance().isAttackSpeedUp();
}

void Hero::UpdateIdle()
{
    UpdateAttackTarget();
    if (HasReasonToAttack())
        Attack();
}

void Hero::Attack()
{
    state = RoleState::attack;
    isSpeedUp = GameManager::Instance().isAttackSpeedUp();
    SetAnimation(Clips::BodyTrack, Clips::Attack, false, isSpeedUp ? 2 * attackSpeed : attackSpeed);
}

void Hero::UpdateAttack()
{
    // Only a change during the clip needs work; a clip begun after it already gets the right speed
    // in Attack.
    if (isSpeedUp == GameManager::Instance().isAttackSpeedUp())
        return;

    isSpeedUp = !isSpeedUp;
    animationState->SetTimeScale(isSpeedUp ? 2 * attackSpeed : attackSpeed);
}

void Hero::OnAttackAnimationPlayCompleted()
{
    UpdateAttackTarget();
    if (HasReasonToAttack())
        Attack();
    else
        Idle();
}

// At the middle of the target, or without one somewhere down the street.
void Hero::SetShootTargetOffset()
{
    if (attackTarget && attackTarget->IsAlive()) {
        const Node& target = attackTarget->GetNode();
        shootTargetPos = Vec2(target.Position()) + Vec2(0, target.Scale().y * target.Get<BoxCollider>().size.y * 0.5f);
    } else {
        shootTargetPos = {12, 2.5f + 4 * Random::Value()};
    }
}

void Hero::OnAttackJudge()
{
    if (bulletId == 0)
        return;

    SetShootTargetOffset();
    Run(FireSalvos(shootTargetPos));
}

// The salvos share a part of the attack clip, and all go where the first one went.
Task<> Hero::FireSalvos(Vec2 aim)
{
    const float interval = GameManager::Instance().isAttackSpeedUp() ? attackInterval / 2 : attackInterval;
    const float clipTime = AttackClipLength() / AttackClipSpeed(interval);
    // With a ratio of 0.5, a clip of 1 second and 4 salvos, they come 125 ms apart. The max keeps
    // a count of 0 from dividing by zero.
    const std::chrono::milliseconds spacing(
        CeilToInt(shootTimeRatio * clipTime / static_cast<float>(std::max(bulletNumberH, 1)) * 1000));

    for (int salvo = 0; salvo < bulletNumberH; ++salvo) {
        if (salvo > 0)
            co_await Delay(spacing);
        // He may have died or begun to walk during the wait, and the remaining salvos are then
        // dropped.
        if (state != RoleState::attack)
            co_return;

        FireMuzzles(aim);
        shootFeedbacks->Play();
        PlayShootAudio();
    }
}

// Only the first muzzle aims. The others shoot parallel to it.
void Hero::FireMuzzles(Vec2 aim)
{
    for (const Ref<Node>& muzzle : muzzles) {
        const Vec2 start(muzzle->Position());
        // Muzzles at (0, 1) and (0, 1.5) with aim (8, 2) give the ends (8, 2) and (8, 2.5).
        const Vec2 end = start - Vec2(muzzles.front()->Position()) + aim;
        SpawnBullets(BulletType::玩家子弹, bulletPenetrate, start, end, static_cast<float>(bulletNumberV),
                     bulletAngleV);
        FlashMuzzle(*muzzle, aim);
    }
}

void Hero::PlayShootAudio() const
{
    if (const std::string& sound = GlobalExcelData::GetBulletConfig(bulletId)->ShootSound; !sound.empty())
        AudioManager::Instance().Play(ShootAudio(sound));
}

}
