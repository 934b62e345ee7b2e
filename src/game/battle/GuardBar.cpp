/*
 * Takes blows for the gate without losing health, and answers each with a red flash and a small
 * shake to the left and back.
 */
#include "game/battle/GuardBar.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

void GuardBar::OnCreate()
{
    sprite = &GetNode().GetInChildren<SpriteRenderer>();
}

void GuardBar::OnStart()
{
    health = 1;
    // Makes the base BeAttack return early, so health stays 1 and IsAlive stays true for the
    // monsters that check it.
    immuneHurt = true;
}

void GuardBar::BeAttack(int value)
{
    HealthObject::BeAttack(value);
    PlayHurtAni();
}

void GuardBar::PlayHurtAni()
{
    constexpr Color Flash{1, 0.3f, 0.3f, 1};
    Tween::KillAll(*sprite);
    Tween::Sequence(*sprite)
        .Then(Tween::Tint(*sprite, Flash, 0.05f))
        .Wait(0.1f)
        .Then(Tween::Tint(*sprite, Color::White, 0.05f));

    Node& picture = sprite->GetNode();
    Tween::Sequence(picture).Then(Tween::MoveX(picture, -0.1f, 0.1f)).Then(Tween::MoveX(picture, 0, 0.1f));
}

}
