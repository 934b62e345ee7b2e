/*
 * Flies one air strike, timed by a single clip. Init starts the clip and disarms the bomb, Update
 * holds the plane above its monster, the blow event arms the bomb, and the end of the clip returns
 * the plane to its pool. Init must therefore follow each spawn.
 */
#include "game/battle/Plane.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/rig/RigRenderer.h"
#include "framework/audio/AudioManager.h"
#include "framework/pool/PoolManager.h"
#include "game/battle/AoeBomb.h"
#include "game/battle/Monster.h"
#include "game/battle/RigNeeds.h"
#include "game/flow/GameManager.h"

namespace game {

void Plane::OnCreate()
{
    animationState = &GetNode().GetInChildren<RigRenderer>().Player();
    aoeBomb = &GetNode().GetInChildren<AoeBomb>();
    RegisterAnimationEvent();
}

void Plane::Validate() const
{
    // Without the blow event in this clip the bomb would stay disarmed for the whole flight.
    NeedBlowIn(GetNode(), Clips::AirStrike);
    GetNode().GetInChildren<AoeBomb>();
    GetNode().GetInChildren<ParticleSystem>();
}

void Plane::RegisterAnimationEvent()
{
    animationState->event.Add({this, [this](std::string_view event) {
                                   if (event == Clips::BlowEvent)
                                       OnAttackJudge();
                               }});
    animationState->completed.Add({this, [this](std::string_view clip) {
                                       if (clip == Clips::AirStrike)
                                           Recycle();
                                   }});
}

void Plane::Init(const BulletConfigExcelItem& row, int damage, float critProbability, float attackInterval,
                 Monster* target)
{
    monster = target;
    // Without a target the lifetime stays empty, and Update leaves the plane where it was put.
    monsterOnField = target ? target->Work() : Lifetime();

    const float interval = GameManager::Instance().isAttackSpeedUp() ? attackInterval / 2 : attackInterval;
    // A clip of 2 seconds and an interval of 1 give a speed of 2, or 4 while attacks are sped up.
    // An interval of 5 would give 0.4, which is raised to 1.
    const float speed = std::max(animationState->Duration(Clips::AirStrike) / interval, 1.0f);
    SetAnimation(Clips::BodyTrack, Clips::AirStrike, false, speed);

    aoeBomb->Init(BulletType::玩家子弹, row, Vec2(0), 0);
    aoeBomb->SetProperties(damage, 1, critProbability);
    // An earlier flight of this pooled plane may have left the collider on, and the bomb must not
    // hit before the blow event.
    aoeBomb->SetColliderEnable(false);
}

void Plane::SetAnimation(int track, std::string_view clip, bool loop, float speed)
{
    animationState->Play(track, clip, loop);
    animationState->SetTimeScale(speed);
}

void Plane::Update()
{
    // When the monster is gone, the plane stays at its last place and finishes the strike there.
    if (monsterOnField.Alive())
        GetNode().SetLocalPosition(monster->GetNode().LocalPosition() + AboveMonster);
}

void Plane::OnAttackJudge()
{
    AudioManager::Instance().Play(AudioName::射击音效10);
    GetNode().GetInChildren<ParticleSystem>().Play();
    aoeBomb->SetColliderEnable(true);
}

void Plane::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
