/*
 * Hands each line that passes the filter to the listeners, in the order they were made, on the
 * writer's thread. Listeners join and leave under the mutex that a write holds throughout, so a
 * listener's destructor waits until a write on another thread has ended.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {

constinit std::atomic<LogLevel> filter = LogLevel::Info;

struct Audience {
    // Recursive, because a sink may itself write a line on the same thread while the lock is held.
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
};

Audience& TheAudience()
{
    static Audience audience;
    return audience;
}

}

Log::Listener::Listener(Sink lineSink) : sink(std::move(lineSink))
{
    const std::lock_guard lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

Log::Listener::~Listener()
{
    const std::lock_guard lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

void Log::SetFilter(LogLevel lowest)
{
    filter = lowest;
}

bool Log::Passes(LogLevel level)
{
    return level >= filter;
}

void Log::Write(LogLevel level, std::string_view line)
{
    if (!Passes(level))
        return;

    const std::lock_guard lock(TheAudience().mutex);
    for (const Listener* listener : TheAudience().listeners)
        listener->sink(level, line);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    // Asked before formatting, so that a dropped line costs no text.
    if (Passes(level))
        Write(level, fmt::vformat(format, args));
}

}
