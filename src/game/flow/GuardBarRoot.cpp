/*
 * Moves the gate's three bars with tweens. OnCreate notes where the nodes rest, so it must run
 * before Open, which aims at the bottom bar's place, and before Close, which restores them all.
 * Close also cancels whatever Open or MoveBack still has under way.
 */
#include "game/flow/GuardBarRoot.h"

#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "game/data/GameConstant.h"

namespace game {
namespace {

void PutBack(Node& node, Vec3 position)
{
    // A tween left running would overwrite the position set next.
    Tween::KillAll(node);
    node.SetLocalPosition(position);
}

Tween DropIn(Node& bar, float delay)
{
    // The present height becomes the goal, so the bar must already be at rest; Close puts it back
    // first.
    const float restingY = bar.LocalPosition().y;
    bar.SetLocalY(restingY + GameConstant::GameScreenHeight);
    return Tween::MoveY(bar, restingY, 0.4f).Eased(Ease::InExpo).Delayed(delay);
}

}

void GuardBarRoot::ReadFields(Fields& fields)
{
    fields.Need("guardBarTop", guardBarTop);
    fields.Need("guardBarMid", guardBarMid);
    fields.Need("guardBarBottom", guardBarBottom);
}

void GuardBarRoot::OnCreate()
{
    originPos = GetNode().LocalPosition();
    guardBarTopStartPos = guardBarTop->LocalPosition();
    guardBarMidStartPos = guardBarMid->LocalPosition();
    guardBarBottomStartPos = guardBarBottom->LocalPosition();
}

Task<> GuardBarRoot::Open()
{
    constexpr float Seconds = GameConstant::GuardBarMoveTime;
    Tween::MoveY(*guardBarTop, guardBarBottomStartPos.y, Seconds);
    Tween::MoveY(*guardBarMid, guardBarBottomStartPos.y, Seconds);
    // The bars now share one height, and different depths keep them apart.
    Tween::MoveZ(*guardBarTop, -0.09f, Seconds);
    Tween::MoveZ(*guardBarMid, -0.07f, Seconds);
    co_await Delay(Seconds * 1s);
}

void GuardBarRoot::MoveBack()
{
    const float to = GetNode().LocalPosition().x - GameConstant::GameScreenWidth;
    Tween::MoveX(GetNode(), to, GameConstant::PlayerMoveTime).Eased(Ease::Linear);
}

Task<bool> GuardBarRoot::Close(bool needPlayAni)
{
    PutBack(GetNode(), originPos);
    PutBack(*guardBarTop, guardBarTopStartPos);
    PutBack(*guardBarMid, guardBarMidStartPos);
    PutBack(*guardBarBottom, guardBarBottomStartPos);

    if (needPlayAni) {
        DropIn(*guardBarTop, 0);
        DropIn(*guardBarMid, 0.1f);
        // Waiting for this one is enough: it starts last and ends last, after 0.6 seconds.
        co_await DropIn(*guardBarBottom, 0.2f);
    }
    co_return true;
}

}
