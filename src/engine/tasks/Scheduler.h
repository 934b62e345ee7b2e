#pragma once

#include "engine/tasks/Waits.h"

namespace engine {

// Owns the tasks that run by themselves, and wakes those that wait for a frame or a time.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Adopt(Lifetime owner, TaskPromise& task);
    void Suspend(Continuation task, const FrameWait& wait);
    void Step();

    // Destroys the frames of tasks that have finished or been cancelled. No task may be running.
    void Sweep();

    std::size_t TaskCount() const { return tasks.size(); }

private:
    struct Sleeper {
        Continuation task;
        std::int64_t frame;
        double wakeTime;
        FrameWait wait;

        bool IsDue() const;
    };

    std::vector<TaskPromise*> tasks;
    std::vector<Sleeper> sleepers;
    std::vector<Sleeper> visiting;
};

}
