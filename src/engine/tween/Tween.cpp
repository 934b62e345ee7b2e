/*
 * Builds tweens and edits them through their handles. A factory has the Tweener start a record and
 * gives it one step, while a sequence starts with none and takes over the steps of other tweens.
 * The chained methods change the record in place and return the same handle. They go through
 * Record() first, so on a tween that has ended they do nothing. Moving time on and calling back is
 * left to the Tweener.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Static.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

template <int Axis>
float LocalAxis(const Node& node)
{
    return node.LocalPosition()[Axis];
}

float WorldX(const Node& node)
{
    return node.Position().x;
}

// Reads y and z afresh at every write, so that another tween may move the node along those axes
// meanwhile.
void SetWorldX(Node& node, float x)
{
    node.SetPosition({x, node.Position().y, node.Position().z});
}

float VerticalScale(const Node& node)
{
    return node.Scale().y;
}

void SetVerticalScale(Node& node, float y)
{
    node.SetScale({node.Scale().x, y});
}

// The casts hold because only Move uses this property, and it passes a Node as the target.
constexpr Tween::Property WholePosition{[](Object& node) {
                                            const Vec3 position = static_cast<Node&>(node).LocalPosition();
                                            return Tween::Numbers{position.x, position.y, position.z};
                                        },
                                        [](Object& node, const Tween::Numbers& to) {
                                            static_cast<Node&>(node).SetLocalPosition({to[0], to[1], to[2]});
                                        }};

constexpr Tween::Property WholeScale{[](Object& node) {
                                         const Vec2 scale = static_cast<Node&>(node).Scale();
                                         return Tween::Numbers{scale.x, scale.y};
                                     },
                                     [](Object& node, const Tween::Numbers& to) {
                                         static_cast<Node&>(node).SetScale({to[0], to[1]});
                                     }};

}

Tween::Tween(TweenRecord& started) : record(&started), life(started.handles.Life()) {}

// The handle's life has to be asked first: once a tween has ended, its record may already serve
// another one. The record is asked as well, because its target's work can end before the Tweener
// has swept it.
TweenRecord* Tween::Record() const
{
    return life.Alive() && record->IsAlive() ? record : nullptr;
}

// The single step spans the whole length. A negative time counts as 0, which makes the tween
// finish on its first turn.
Tween Tween::Start(Object& target, Lifetime work, Property property, Numbers to, float seconds)
{
    TweenRecord& record = Static<Tweener>().Start(target, work);
    record.playback.length = std::max(seconds, 0.0f);
    record.steps.push_back(
        {.seconds = record.playback.length, .target = &target, .work = work, .property = property, .to = to});
    return Tween(record);
}

Tween Tween::Move(Node& node, Vec3 to, float seconds)
{
    return Start(node, node.Work(), WholePosition, {to.x, to.y, to.z}, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds)
{
    return StartNumber<&LocalAxis<0>, &Node::SetLocalX>(node, to, seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds)
{
    return StartNumber<&LocalAxis<1>, &Node::SetLocalY>(node, to, seconds);
}

Tween Tween::MoveZ(Node& node, float to, float seconds)
{
    return StartNumber<&LocalAxis<2>, &Node::SetLocalZ>(node, to, seconds);
}

Tween Tween::MoveWorldX(Node& node, float to, float seconds)
{
    return StartNumber<&WorldX, &SetWorldX>(node, to, seconds);
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds)
{
    return Start(node, node.Work(), WholeScale, {to.x, to.y}, seconds);
}

Tween Tween::ScaleY(Node& node, float to, float seconds)
{
    return StartNumber<&VerticalScale, &SetVerticalScale>(node, to, seconds);
}

Tween Tween::Turn(Node& node, float toDegrees, float seconds)
{
    return StartNumber<&Node::Angle, &Node::SetAngle>(node, toDegrees, seconds);
}

// The property stays empty, so the start value is never read from the target and has to be set
// here. The step can be reached directly because Start has just added it.
Tween Tween::Value(Component& target, float from, float to, float seconds, Callback<float> setter)
{
    const Tween tween = Start(target, target.Work(), {}, {to}, seconds);
    TweenStep& step = tween.record->steps.front();
    step.from = {from};
    step.setter = std::move(setter);
    return tween;
}

Tween Tween::Sequence(Node& target)
{
    return Tween(Static<Tweener>().Start(target, target.Work()));
}

Tween Tween::Sequence(Component& target)
{
    return Tween(Static<Tweener>().Start(target, target.Work()));
}

void Tween::KillAll(const Object& target)
{
    Static<Tweener>().EndAll(target);
}

Tween Tween::Then(Tween step) const
{
    if (TweenRecord* live = Record())
        live->playback.latestStart = live->playback.length;
    return With(step);
}

// Empties the part into this tween and ends it. Only its steps, delay, length and OnComplete come
// along; its clock, rounds and pause do not. If this tween has already ended, the part is killed
// all the same.
Tween Tween::With(Tween step) const
{
    if (TweenRecord* live = Record(), *part = step.Record(); live && part && live != part) {
        // Must come before the steps are moved: it turns the part's OnComplete into a last step at
        // the part's end, which then moves with the others.
        if (part->onComplete)
            step.Call(part->onComplete);

        // A delay is a negative time, so subtracting it pushes the steps back. With latestStart at
        // 0.5 and a delay of 0.1 they start from 0.6, and a part of 0.3 seconds ends at 0.9.
        const float start = live->playback.latestStart - static_cast<float>(part->playback.time);
        for (TweenStep& moved : part->steps)
            live->steps.emplace_back(std::move(moved)).start += start;
        live->playback.length = std::max(live->playback.length, start + part->playback.length);
    }
    step.Kill();
    return *this;
}

// Moves latestStart to the end of what came before the pause, so a With right after it runs during
// the pause, not after it.
Tween Tween::Wait(float seconds) const
{
    if (TweenRecord* live = Record()) {
        live->playback.latestStart = live->playback.length;
        live->playback.length += seconds;
    }
    return *this;
}

// A step of no length at the present end. It carries this tween's work, so once moved into a
// sequence it is still skipped if the work of its first owner has ended.
Tween Tween::Call(Callback<> callback) const
{
    if (TweenRecord* live = Record())
        live->steps.push_back({.start = live->playback.length, .work = live->work, .call = std::move(callback)});
    return *this;
}

Tween Tween::Eased(Ease ease) const
{
    if (TweenRecord* live = Record())
        for (TweenStep& step : live->steps)
            step.ease = ease;
    return *this;
}

// Sets the time instead of adding to it, so a second call replaces the first. Later rounds do not
// wait again, as they only take the length off the time.
Tween Tween::Delayed(float seconds) const
{
    if (TweenRecord* live = Record())
        live->playback.time = -seconds;
    return *this;
}

Tween Tween::Unscaled() const
{
    if (TweenRecord* live = Record())
        live->playback.clock = Clock::Unscaled;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const
{
    if (TweenRecord* live = Record())
        live->onComplete = std::move(callback);
    return *this;
}

// Rounds below 1 count as 1, except for -1, which is Forever.
Tween Tween::Loop(int rounds) const
{
    if (TweenRecord* live = Record())
        live->playback.roundsLeft = rounds == Forever ? Forever : std::max(rounds, 1);
    return *this;
}

bool Tween::IsAlive() const
{
    return Record() != nullptr;
}

void Tween::Pause() const
{
    if (TweenRecord* live = Record())
        live->playback.paused = true;
}

void Tween::Play() const
{
    if (TweenRecord* live = Record())
        live->playback.paused = false;
}

void Tween::Kill() const
{
    if (TweenRecord* live = Record())
        Static<Tweener>().End(*live);
}

// Runs only after await_ready has found the tween alive, so the record can be used unchecked.
// Complete resumes these tasks, while after a kill Sweep drops them.
void Tween::await_suspend(Continuation task) const
{
    record->waiting.push_back(task);
}

}
