/*
 * Collects steps from other threads and runs them where RunPosted is called. Each GameThread holds
 * the shared mailbox weakly, so Post drops its step once the mailbox is gone.
 */
#include "engine/core/GameThread.h"

#include "engine/core/Static.h"

#include <mutex>
#include <vector>

namespace engine {

struct GameThread::Mailbox {
    std::mutex mutex;
    std::vector<std::pair<Lifetime, std::function<void()>>> steps;
};

GameThread GameThread::Current()
{
    auto& owned = Static<std::shared_ptr<Mailbox>>();
    if (!owned)
        owned = std::make_shared<Mailbox>();

    GameThread thread;
    thread.mailbox = owned;
    return thread;
}

void GameThread::Post(Lifetime owner, std::function<void()> step) const
{
    if (const auto open = mailbox.lock()) {
        const std::lock_guard lock(open->mutex);
        open->steps.emplace_back(owner, std::move(step));
    }
}

void GameThread::RunPosted() const
{
    const auto open = mailbox.lock();
    std::unique_lock lock(open->mutex);
    // Takes the whole list and then unlocks, so a step may itself call Post without a deadlock;
    // what it posts waits for the next run.
    const auto due = std::exchange(open->steps, {});
    lock.unlock();

    for (const auto& [owner, step] : due)
        if (owner.Alive())
            Guarded(step);
}

}
