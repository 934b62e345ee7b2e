#include "game/battle/AoeBomb.h"

#include "engine/effects/FeedbackSet.h"
#include "game/battle/Monster.h"

namespace game {
namespace {

// After these the next contact is the blast's last.
constexpr int OpenFrames = 5;

}

void AoeBomb::Validate() const
{
    GetNode().Get<BoxCollider>();
}

void AoeBomb::Init(BulletType side, const BulletConfigExcelItem& row, Vec2 /*dir*/, float pushRange)
{
    frame = 0;
    InitType(side);
    repelRange = pushRange;
    ParseConfig(row);
}

// Or its carrier would come back from the pool armed with the last blast.
void AoeBomb::OnDisable()
{
    SetColliderEnable(false);
}

void AoeBomb::SetColliderEnable(bool on)
{
    GetNode().Get<BoxCollider>().SetEnabled(on);
    if (on)
        PlayFeedbacks();
}

void AoeBomb::PlayFeedbacks() const
{
    if (auto* feedbacks = GetNode().FindInChildren<FeedbackSet>())
        feedbacks->Play();
}

void AoeBomb::HurtMonster(BoxCollider& collider)
{
    if (frame > OpenFrames)
        SetColliderEnable(false);
    RollDamageOn(collider.GetNode().Get<Monster>());
}

}
