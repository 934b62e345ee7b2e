#include "engine/tasks/Scheduler.h"

#include "engine/core/Static.h"

#include <algorithm>

namespace engine {
namespace {

// Thirty frames of a sixtieth are half a second, whichever way their sum was rounded.
constexpr double Tolerance = 1e-5;

}

std::coroutine_handle<> TaskPromise::Finish() noexcept
{
    if (awaitedBy && awaitedBy->MayRun())
        return awaitedBy->frame;
    if (detached || awaitedBy)
        ReportError();
    return std::noop_coroutine();
}

void TaskPromise::ReportError() noexcept
{
    if (error)
        Guarded([this] { std::rethrow_exception(std::exchange(error, nullptr)); });
}

void Detach(Lifetime owner, TaskPromise& task)
{
    Static<Scheduler>().Adopt(owner, task);
}

void FrameWait::await_suspend(Continuation task) const
{
    Static<Scheduler>().Suspend(task, *this);
}

Scheduler::~Scheduler()
{
    for (const TaskPromise* task : tasks)
        task->frame.destroy();
}

void Scheduler::Adopt(Lifetime owner, TaskPromise& task)
{
    if (task.frame.done()) {
        task.ReportError();
        task.frame.destroy();
        return;
    }
    task.owner = owner;
    task.detached = true;
    tasks.push_back(&task);
}

void Scheduler::Suspend(Continuation task, const FrameWait& wait)
{
    sleepers.push_back({task, Time::Frame(), Time::Now(wait.clock) + wait.seconds, wait});
}

bool Scheduler::Sleeper::IsDue() const
{
    return Time::Frame() > frame && Time::Now(wait.clock) + Tolerance >= wakeTime &&
           !(wait.condition && wait.condition->KeepWaiting());
}

void Scheduler::Step()
{
    visiting.swap(sleepers);
    for (const Sleeper& sleeper : visiting) {
        if (!sleeper.task.IsWanted())
            continue;
        if (sleeper.IsDue())
            sleeper.task.Resume();
        else
            sleepers.push_back(sleeper);
    }
    visiting.clear();
}

void Scheduler::Sweep()
{
    // By index: the locals of a frame may start another task as they are destroyed.
    for (std::size_t index = 0; index < tasks.size(); ++index)
        if (tasks[index]->frame.done() || !tasks[index]->MayRun())
            std::exchange(tasks[index], nullptr)->frame.destroy();
    std::erase(tasks, nullptr);
}

}
