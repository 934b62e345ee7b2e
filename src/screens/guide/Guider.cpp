/*
 * Carries a guide step from creation to its one ending. The hand is found on creation, and on
 * start the subclass picks a target and lifts it above the cover. GuideOver and Withdraw both lead
 * to End, which wakes whoever awaits the step, lowers the lifted nodes and hides the step; only
 * GuideOver has it saved as done.
 */
#include "screens/guide/Guider.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace screens {
namespace {

constexpr std::string_view HandChild = "GuideHand";

}

void Guider::Validate() const
{
    GetNode().At(HandChild);
}

void Guider::OnCreate()
{
    guideHand = &GetNode().At(HandChild);
}

// A step that fails to find its target must not leave its cover over the game.
void Guider::OnStart()
{
    try {
        GuideStart();
    } catch (...) {
        Withdraw();
        throw;
    }
}

Task<bool> Guider::IsClosed()
{
    const bool isDone = co_await closed;
    co_return isDone;
}

Task<> Guider::Follow(Ref<Guider> earlier)
{
    GetNode().SetActive(false);
    co_await earlier->IsClosed();
    GetNode().SetActive(true);
}

void Guider::GuideOver()
{
    End(true);
}

void Guider::Withdraw()
{
    End(false);
}

void Guider::End(bool isDone)
{
    // The first ending counts: a Withdraw after GuideOver changes nothing.
    if (HasEnded())
        return;

    closed.Complete(isDone);
    for (const Ref<Node>& target : lifted)
        SetGameObjectDown(*target);
    if (isDone)
        GuideController::SetGuideCompleted(type);
    GetNode().SetActive(false);
}

void Guider::PointAt(Node& control)
{
    guideHand->SetPosition(control.Position());
    SetGameObjectTop(control, ControlLayer);
}

void Guider::SetGameObjectTop(Node& go, int layer)
{
    Canvas::Lift(go, layer);
    lifted.emplace_back(&go);
}

void Guider::SetGameObjectDown(Node& go)
{
    Canvas::Lower(go);
}

}
