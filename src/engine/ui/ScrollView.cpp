/*
 * Scrolls a node up and down behind a window, by dragging, by the wheel and by the speed left
 * after a throw. Every movement goes through ScrollBy, which keeps the content within bounds.
 * Drags move it at once, and Settle, run once a frame, measures their speed and lets the content
 * glide on after release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Running.h"

namespace engine {
namespace {

constexpr float WheelStep = 140;
constexpr float SpeedLeftAfterASecond = 0.05f;
constexpr float RestingSpeed = 8;

// The seconds over which the finger's speed is averaged, so that a throw feels the same at any frame rate.
constexpr float ThrowMemory = 0.05f;

}

void ScrollView::SettleAll()
{
    for (ScrollView* view : Running<ScrollView>::All())
        if (view->content)
            view->Settle();
}

Node& ScrollView::Content() const
{
    return *content;
}

void ScrollView::Reveal(const Node& node)
{
    const Pose& pose = GetNode().WorldPose();
    const Rect window = GetNode().LocalRect();
    // When a point cannot be brought into the view's space, the window's own edge stands in, which
    // asks for no scrolling.
    const float top = pose.Unapply(node.WorldRect().max).value_or(window.max).y;
    const float bottom = pose.Unapply(node.WorldRect().min).value_or(window.min).y;
    velocity = 0;
    // With a window from -250 to 250, a top at 300 scrolls by -50 and a bottom at -330 by 80. The
    // top goes first if both stick out.
    ScrollBy(top > window.max.y ? window.max.y - top : std::max(window.min.y - bottom, 0.0f));
}

void ScrollView::Settle()
{
    const float delta = Time::Delta(Clock::Unscaled);
    if (held) {
        // Without time passed there is no speed to take, and the distance is kept for the next
        // frame. At 0.05 seconds the old speed still weighs about 0.37.
        if (delta > 0)
            velocity = Lerp(std::exchange(draggedThisFrame, 0) / delta, velocity, std::exp(-delta / ThrowMemory));
        // Moves nothing by itself, but brings the content back within bounds if its size has
        // changed.
        ScrollBy(0);
    } else if (ScrollBy(velocity * delta) && std::abs(velocity) > RestingSpeed) {
        // A power of the time makes the slowing independent of the frame rate: 1000 falls to 50 in
        // a second. Hitting a bound ends the glide at once.
        velocity *= std::pow(SpeedLeftAfterASecond, delta);
    } else {
        velocity = 0;
    }
}

bool ScrollView::ScrollBy(float distance)
{
    const Vec2 from = content->AnchoredPosition();
    const float wanted = from.y + distance;
    // Content of 900 in a view of 500 scrolls from 0 to 400; content shorter than the view stays
    // at 0.
    const float y = std::clamp(wanted, 0.0f, std::max(content->Size().y - GetNode().Size().y, 0.0f));
    if (y != from.y)
        content->SetAnchoredPosition({from.x, y});
    return y == wanted;
}

void ScrollView::OnGrab()
{
    held = true;
    velocity = draggedThisFrame = 0;
}

void ScrollView::OnDrag(Vec2 from, Vec2 to)
{
    const Pose& pose = GetNode().WorldPose();
    // Measured in the view's own space, so that the content keeps up with the finger at any scale.
    const float distance = pose.Unapply(to).value_or(Vec2(0)).y - pose.Unapply(from).value_or(Vec2(0)).y;
    draggedThisFrame += distance;
    ScrollBy(distance);
}

void ScrollView::OnLetGo()
{
    held = false;
}

void ScrollView::OnWheel(float notches)
{
    velocity = 0;
    // One notch away from the player goes back towards the top by 140.
    ScrollBy(-notches * WheelStep);
}

void ScrollView::OnEnable()
{
    Running<ScrollView>::Enter(this);
}

void ScrollView::OnDisable()
{
    Running<ScrollView>::Leave(this);
    // Only running handlers hear of a release, so a view disabled during a drag must let go by
    // itself.
    held = false;
    velocity = 0;
}

void ScrollView::ReadFields(Fields& fields)
{
    fields.Need("content", content);
}

void ScrollView::Validate() const
{
    // ScrollBy takes the anchored y as the distance from the top, which holds only for this anchor
    // and pivot.
    if (content->Anchors().min.y != 1 || content->Pivot().y != 1)
        throw Error("the content must hang by its top edge: `anchor: [0.5, 1]` and `pivot: [0.5, 1]`");
    if (!GetNode().Find<Graphic>())
        throw Error("nothing takes its drags: give the node an Image, which needs no sprite");
}

bool ScrollView::Shows(const Node& row) const
{
    constexpr float Margin = 200;
    const Rect window = GetNode().WorldRect();
    const Rect rect = row.WorldRect();
    // Only the height is compared: with a window from 0 to 500, a row from 650 to 750 still
    // counts.
    return rect.min.y <= window.max.y + Margin && rect.max.y >= window.min.y - Margin;
}

}
