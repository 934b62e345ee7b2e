#pragma once

#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

#include <chrono>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using namespace std::chrono_literals;

// Something that the frame asks, once each time, whether it is still to be waited for.
class Waitable {
public:
    virtual ~Waitable() = default;
    virtual bool KeepWaiting() const = 0;
};

// A wait that the frame's task step ends, in the next frame at the earliest.
struct FrameWait {
    double seconds = 0;
    Clock clock = Clock::Scaled;
    const Waitable* condition = nullptr;

    bool await_ready() const { return condition && !condition->KeepWaiting(); }
    void await_suspend(Continuation task) const;
    void await_resume() const {}
};

inline FrameWait NextFrame()
{
    return {};
}

inline FrameWait Delay(std::chrono::duration<double> time, Clock clock = Clock::Scaled)
{
    return {time.count(), clock};
}

// The task must keep the waitable alive.
inline FrameWait WaitFor(const Waitable& condition)
{
    return {.condition = &condition};
}

// A result that comes later. Copies share it, and those who await it resume inside the call to Complete.
template <class T = void>
class Completion {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::optional<Value> value;
        std::vector<Continuation> waiting;
    };

public:
    struct Awaiter {
        State& state;

        bool await_ready() const { return state.value.has_value(); }
        void await_suspend(Continuation task) const { state.waiting.push_back(task); }
        T await_resume() const { return static_cast<T>(state.value.value()); }
    };

    bool IsCompleted() const { return state->value.has_value(); }

    // Only the first call counts.
    void Complete(Value value = {}) const
    {
        if (IsCompleted())
            return;

        const std::shared_ptr<State> kept = state;
        kept->value = std::move(value);
        for (const Continuation& task : std::exchange(kept->waiting, {}))
            task.Resume();
    }

    Awaiter operator co_await() const { return {*state}; }

private:
    std::shared_ptr<State> state = std::make_shared<State>();
};

}
