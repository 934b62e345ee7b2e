/*
 * Runs callbacks on a schedule from one tick per frame. Scheduling fills a record and puts its
 * address in the active list; the tick walks that list, fires what is due and retires what is
 * finished, and retired records queue up for reuse. All of this state sits in the one Timers
 * object that Static hands out. The first scheduling also creates the node whose component drives
 * the tick.
 */
#include "framework/timer/Timer.h"

#include "engine/tasks/Waits.h"

#include <deque>

namespace framework {
namespace {

using TimerTask = Timer::TimerTask;

float Now()
{
    return static_cast<float>(Time::Now());
}

struct Timers {
    // A deque, because growing it at the end leaves the existing records in place and the two
    // pointer lists stay valid.
    std::deque<TimerTask> records;
    std::vector<TimerTask*> m_activeTaskCls;
    std::deque<TimerTask*> m_freeTaskCls;
    std::vector<Callback<>> lateChannel;
    int m_tagCount = 1000;
    bool m_inited = false;

    // The tick's place in the active list, kept here so that a callback can cancel timers without one being skipped.
    std::size_t next = 0;

    // A reused record still holds its former values, apart from the callback, so the caller must
    // overwrite it whole.
    TimerTask& TakeRecord()
    {
        if (m_freeTaskCls.empty())
            return records.emplace_back();
        TimerTask& oldest = *m_freeTaskCls.front();
        m_freeTaskCls.pop_front();
        return oldest;
    }

    // Removing an entry moves the later ones down, so `next` follows: if entry 2 is firing, `next`
    // is 3, and cancelling entry 0 must make it 2. The late channel is cleared before Destory,
    // which empties the callback that is compared here.
    void Retire(std::size_t index)
    {
        TimerTask& task = *m_activeTaskCls[index];
        m_activeTaskCls.erase(m_activeTaskCls.begin() + static_cast<std::ptrdiff_t>(index));
        if (index < next)
            --next;
        std::erase(lateChannel, task.func);
        task.Destory();
    }

    template <class Test>
    void RetireAll(Test matches)
    {
        // The index stays put after a removal, since the following entry has moved into its place.
        for (std::size_t index = 0; index < m_activeTaskCls.size();) {
            if (matches(*m_activeTaskCls[index]))
                Retire(index);
            else
                ++index;
        }
    }

    template <class Test>
    std::optional<TimerTask> CloneFirst(Test matches) const
    {
        for (const TimerTask* task : m_activeTaskCls)
            if (matches(*task))
                return task->Clone();
        return std::nullopt;
    }

    // The next due time counts from now, so missed intervals are not made up. A count of 1 retires
    // the timer before its callback runs, which leaves the callback free to schedule itself again.
    // A count of 0 drops to -1 and never meets 1.
    void Fire(std::size_t index)
    {
        // A copy, since the callback may schedule a timer that takes over this very record.
        TimerTask& task = *m_activeTaskCls[index];
        const Callback<> func = task.func;
        task.Reset();
        if (task.count-- == 1)
            Retire(index);
        Guarded(func);
    }

    void Tick()
    {
        const float now = Now();
        // The size is read anew on each pass, so timers that a callback adds are reached within
        // the same tick.
        for (next = 0; next < m_activeTaskCls.size();) {
            const std::size_t index = next++;
            if (!m_activeTaskCls[index]->func)
                Retire(index);
            else if (now >= m_activeTaskCls[index]->expirationTime)
                Fire(index);
        }
    }
};

}

void Timer::TimerTask::Reset()
{
    expirationTime = Now() + life;
}

// Queues this very address, so it must never be called on a clone.
void Timer::TimerTask::Destory()
{
    func = {};
    Static<Timers>().m_freeTaskCls.push_back(this);
}

int Timer::SetInterval(float interval, Callback<> func, bool immediate, int times)
{
    Timers& timers = Static<Timers>();
    const int tag = ++timers.m_tagCount;
    TimerTask task{tag, interval, Now() + interval, times, std::move(func)};
    Init();

    // The immediate firing uses up one of the count: with `times` 1 nothing is left to schedule
    // and the tag matches no timer, while 0 becomes -1 and repeats for ever.
    if (immediate) {
        --task.count;
        task.func();
        if (task.count == 0)
            return tag;
    }
    timers.m_activeTaskCls.push_back(&(timers.TakeRecord() = std::move(task)));
    return tag;
}

int Timer::SetTimeout(float delay, Callback<> func)
{
    return SetInterval(delay, std::move(func), false, 1);
}

void Timer::CallerLate(const Callback<>& func)
{
    auto& waiting = Static<Timers>().lateChannel;
    if (std::find(waiting.begin(), waiting.end(), func) == waiting.end()) {
        waiting.push_back(func);
        SetTimeout(0, func);
    }
}

void Timer::ClearTimer(int tag)
{
    Static<Timers>().RetireAll([tag](const TimerTask& task) { return task.tag == tag; });
}

void Timer::ClearTimer(const Callback<>& func)
{
    Static<Timers>().RetireAll([&func](const TimerTask& task) { return task.func == func; });
}

// Callbacks that report no owner type are left alone.
void Timer::ClearTimer(const Object& owner)
{
    Static<Timers>().RetireAll(
        [&owner](const TimerTask& task) { return task.func.OwnerType() && *task.func.OwnerType() == typeid(owner); });
}

void Timer::ClearTimers()
{
    Static<Timers>().RetireAll([](const TimerTask&) { return true; });
}

std::optional<TimerTask> Timer::GetTimer(int tag)
{
    return Static<Timers>().CloneFirst([tag](const TimerTask& task) { return task.tag == tag; });
}

std::optional<TimerTask> Timer::GetTimer(const Callback<>& func)
{
    return Static<Timers>().CloneFirst([&func](const TimerTask& task) { return task.func == func; });
}

std::size_t Timer::ActiveCount()
{
    return Static<Timers>().m_activeTaskCls.size();
}

// The flag is set before the node is created, so a nested call does not create a second one.
void Timer::Init()
{
    if (!std::exchange(Static<Timers>().m_inited, true))
        Node::Create("TimerNode").Add<Timer>();
}

void Timer::OnCreate()
{
    // The node is made only once, so the timers would stop for good if it went with its scene.
    GetNode().survivesSceneLoads = true;
    Run(TimeElapse());
}

Task<> Timer::TimeElapse()
{
    for (;;) {
        Static<Timers>().Tick();
        co_await NextFrame();
    }
}

}
