/*
 * Queues jobs under a mutex and runs them one at a time on its own thread until a stop is
 * requested.
 */
#include "device/desktop/WorkerThread.h"

#include "engine/core/Error.h"

namespace device {

WorkerThread::WorkerThread() : thread([this](const std::stop_token& stop) { Work(stop); }) {}

void WorkerThread::Post(std::function<void()> job)
{
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    posted.notify_one();
}

void WorkerThread::Work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    // The wait returns true while jobs are left, even after a stop, so the stop is tested as well.
    while (posted.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while the job runs, so that the job itself can post another.
        lock.unlock();
        engine::Guarded(job);
        lock.lock();
    }
}

}
