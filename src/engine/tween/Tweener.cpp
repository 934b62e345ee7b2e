/*
 * Runs the tweens, once a frame through Step. Each running record that is neither paused nor held
 * by an Entrance is advanced by its clock, its due steps are applied, and it loops or completes.
 * Ending a record only marks it, unlinks it and cuts off its handles; Sweep, at the end of Step,
 * empties it and makes it spare for Start. Until then callbacks may end any tween, the running one
 * included.
 */
#include "engine/tween/Tweener.h"

#include "engine/core/Error.h"
#include "engine/ui/Entrance.h"

namespace engine {
namespace {

// Thirty frames of a sixtieth are half a second, whichever way their sum was rounded.
constexpr double Tolerance = 1e-5;

// The start value is read once, when the step first has its turn. As knowsFrom is not reset
// between rounds, each round starts from that same value. A finished step writes its goal itself,
// free of any rounding by Lerp.
void Apply(TweenStep& step, float share)
{
    if (step.property.read && !std::exchange(step.knowsFrom, true))
        step.from = step.property.read(*step.target);

    Tween::Numbers value = step.to;
    if (!step.done)
        for (std::size_t index = 0; index < value.size(); ++index)
            value[index] = Lerp(step.from[index], step.to[index], share);

    if (step.property.write)
        step.property.write(*step.target, value);
    else if (step.setter)
        step.setter(value[0]);
    else
        step.call();
}

// By index, since a step's callback may add steps or kill the tween.
void RunSteps(TweenRecord& record)
{
    const double time = record.playback.time;
    for (std::size_t index = 0; index < record.steps.size() && record.IsAlive(); ++index) {
        TweenStep& step = record.steps[index];
        if (step.done || time + Tolerance < step.start || !step.work.Alive())
            continue;

        // Set before Apply, which looks at it. A step of 0.5 seconds is done at 0.499995 already.
        // One of no length is always done here, so the division below never meets a zero.
        step.done = time + Tolerance >= step.start + step.seconds;
        const float share = step.done ? 1 : Eased(step.ease, static_cast<float>(time - step.start) / step.seconds);
        Guarded([&] { Apply(step, share); });
    }
}

}

TweenRecord& Tweener::Start(const Object& target, Lifetime work)
{
    // A deque does not move its elements as it grows, so the pointers in handles, lists and chains
    // stay valid.
    if (spare.empty())
        spare.push_back(&records.emplace_back());
    TweenRecord& record = *running.emplace_back(spare.back());
    spare.pop_back();

    record.target = &target;
    record.work = work;
    record.playback = {};

    // linkToThis is the address of whichever pointer leads to this record, the bucket's or that of
    // the record before it. So End can unlink it without walking the chain.
    record.linkToThis = &BucketOf(target);
    record.nextInBucket = std::exchange(*record.linkToThis, &record);
    if (record.nextInBucket)
        record.nextInBucket->linkToThis = &record.nextInBucket;
    return record;
}

// The record stays intact until the sweep, as one of its own callbacks may be running.
void Tweener::End(TweenRecord& record)
{
    if (!std::exchange(record.target, nullptr))
        return;

    // From here on every handle counts as ended, even when the record is later reused.
    record.handles.Renew();
    *record.linkToThis = record.nextInBucket;
    if (record.nextInBucket)
        record.nextInBucket->linkToThis = record.linkToThis;
}

void Tweener::EndAll(const Object& target)
{
    // A bucket may hold other targets too, hence the comparison. End leaves the record's own
    // nextInBucket as it was, so the walk can go on from it.
    for (TweenRecord* record = BucketOf(target); record; record = record->nextInBucket)
        if (record->target == &target)
            End(*record);
}

TweenRecord*& Tweener::BucketOf(const Object& target)
{
    return buckets[std::hash<const Object*>()(&target) % BucketCount];
}

void Tweener::Step()
{
    const float scaled = Time::Delta(Clock::Scaled);
    const float unscaled = Time::Delta(Clock::Unscaled);

    // An opening that waits for its pictures starts its motion when it is shown.
    const bool anyHeld = Entrance::AnyHeld();
    // The end is fixed beforehand because callbacks may append to the list. IsAlive has to come
    // first, as an ended record has no target to ask about.
    for (std::size_t index = 0, end = running.size(); index < end; ++index)
        if (TweenRecord& record = *running[index];
            record.IsAlive() && !record.playback.paused && !(anyHeld && Entrance::Holds(*record.target)))
            Advance(record, record.playback.clock == Clock::Scaled ? scaled : unscaled);
    Sweep();
}

void Tweener::Advance(TweenRecord& record, float delta)
{
    TweenRecord::Playback& playback = record.playback;

    // While time stands still it writes nothing, so as not to fight an unscaled tween of the same value.
    if (delta == 0 && playback.length > 0)
        return;

    playback.time += delta;
    // Time beyond the end carries over: with a length of 0.5 and a time of 0.6, the steps finish,
    // and the next round runs at 0.1. One long frame may play several rounds.
    for (RunSteps(record); record.IsAlive() && playback.time + Tolerance >= playback.length; RunSteps(record)) {
        // A tween without length completes even if it loops forever, since taking 0 off its time
        // would never end this loop.
        if (playback.roundsLeft == 1 || playback.length <= 0)
            return Complete(record);

        if (playback.roundsLeft != Tween::Forever)
            --playback.roundsLeft;
        playback.time -= playback.length;
        for (TweenStep& step : record.steps)
            step.done = false;
    }
}

void Tweener::Complete(TweenRecord& record)
{
    // Ended first, so that the callback and the tasks already find the tween over. Its callback
    // and tasks remain until the sweep.
    End(record);
    Guarded(record.onComplete);
    for (const Continuation& task : record.waiting)
        task.Resume();
}

void Tweener::Sweep()
{
    std::erase_if(running, [this](TweenRecord* record) {
        if (record->IsAlive())
            return false;

        // Does nothing for a record already ended, but unlinks one whose work ended on its own.
        End(*record);
        record->steps.clear();
        record->waiting.clear();
        record->onComplete = {};
        spare.push_back(record);
        return true;
    });
}

}
