#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace device {

// Runs jobs in order on a thread of its own. Destroying it waits for the running job and drops the others.
class WorkerThread {
public:
    WorkerThread();

    void Post(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any posted;
    std::deque<std::function<void()>> jobs;
    std::jthread thread;
};

}
