/*
 * Flies a pooled crate in, keeps it bobbing and returns it to the pool when tapped. The node must
 * be placed before Init, which takes its position as the goal of FlyIn; the end of that flight
 * starts FlyUpDown.
 */
#include "game/items/AirDrop.h"

#include "engine/scene/Fields.h"
#include "framework/audio/AudioManager.h"
#include "framework/pool/PoolManager.h"
#include "game/Ports.h"

namespace game {
namespace {

constexpr Vec3 Approach{700, 400, 0};
constexpr float BobHeight = 100;

}

void AirDropBase::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnPointerClick", &AirDropBase::OnPointerClick);
}

void AirDropBase::Init()
{
    GetNode().SetScale(1);
    originPos = GetNode().LocalPosition();
    FlyIn();
}

void AirDropBase::FlyIn()
{
    AudioManager::Instance().Play(AudioName::空投入场);
    GetNode().SetLocalPosition(originPos + Approach);
    Tween::Move(GetNode(), originPos, 1).Eased(Ease::Linear).OnComplete({this, &AirDropBase::FlyUpDown});
}

void AirDropBase::FlyUpDown()
{
    sequence = Tween::Sequence(GetNode())
                   .Then(Tween::MoveY(GetNode(), originPos.y + BobHeight, 1))
                   .Then(Tween::MoveY(GetNode(), originPos.y, 1))
                   .Eased(Ease::Linear)
                   .Loop();
}

void AirDropBase::Recycle()
{
    // The bobbing loops without end, so it must be stopped before the node is pooled. The exchange
    // leaves no old tween behind for the next use.
    std::exchange(sequence, {}).Kill();
    PoolManager::Despawn(GetNode());
}

void BigAirDrop::OnPointerClick()
{
    Recycle();
    Service<ScreenPort>().OpenAirDrop(true);
}

void SmallAirDrop::OnPointerClick()
{
    Recycle();
    Service<ScreenPort>().OpenAirDrop(false);
}

}
