#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

// The part of a task's state that does not depend on its result.
class TaskPromise {
public:
    TaskPromise() = default;
    explicit TaskPromise(const Object& object) : self(object.Life()) {}

    // False once its object, its owner or the task that awaits it has ended.
    bool MayRun() const { return self.Alive() && owner.Alive() && (!awaitedBy || awaitedBy->MayRun()); }

    struct FinalAwaiter {
        TaskPromise& promise;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return promise.Finish(); }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

protected:
    std::coroutine_handle<> frame;

private:
    template <class T>
    friend class Task;
    friend class Continuation;
    friend class Scheduler;

    // Says who runs next.
    std::coroutine_handle<> Finish() noexcept;
    void ReportError() noexcept;

    Scope existence;
    Lifetime self = Lifetime::Forever();
    Lifetime owner = Lifetime::Forever();
    TaskPromise* awaitedBy = nullptr;
    std::exception_ptr error;
    bool detached = false;
};

// What an awaitable keeps of a suspended task. Resuming a task that has been cancelled meanwhile does nothing.
class Continuation {
public:
    template <std::derived_from<TaskPromise> Promise>
    Continuation(std::coroutine_handle<Promise> task) : promise(&task.promise()), life(promise->existence.Life())
    {
    }

    bool IsWanted() const { return life.Alive() && promise->MayRun(); }

    void Resume() const
    {
        if (IsWanted())
            promise->frame.resume();
    }

private:
    TaskPromise* promise;
    Lifetime life;
};

template <class T>
struct TaskResult {
    std::optional<T> value;

    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(value).value(); }
};

template <>
struct TaskResult<void> {
    void return_void() const {}
    void Take() const {}
};

// A sequence that runs over several frames. It starts at once; then either co_await it or hand it to Run.
// Dropping it cancels it.
//
// g++ 12 miscompiles several forms of coroutine, so keep to these:
//  - write only `co_await x;` or `auto r = co_await x;`, never inside a condition, `?:`, `&&` or `||`;
//  - build an argument that is not trivial (an aggregate, a lambda, a string) in a named local first;
//  - take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromise, TaskResult<T> {
        promise_type() = default;

        // The compiler passes `*this` first, so a task that is a member of an object ends with that object.
        // g++ 12 deduces a reference for Self, and silently passes over any other spelling of this constructor.
        template <class Self, class... Args>
            requires std::is_convertible_v<Self&, const Object&>
        explicit promise_type(Self& object, Args&&...) : TaskPromise(object)
        {
        }

        Task get_return_object()
        {
            frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    struct Awaiter {
        promise_type& promise;

        bool await_ready() const { return promise.TaskPromise::frame.done(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) const
        {
            promise.awaitedBy = &awaiting.promise();
        }

        T await_resume() const
        {
            if (promise.error)
                std::rethrow_exception(promise.error);
            return promise.Take();
        }
    };

    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (promise)
            promise->TaskPromise::frame.destroy();
    }

    Awaiter operator co_await() const { return {*promise}; }

    // Gives up the ownership of the frame.
    TaskPromise& Release() { return *std::exchange(promise, nullptr); }

private:
    explicit Task(promise_type& state) : promise(&state) {}

    promise_type* promise;
};

void Detach(Lifetime owner, TaskPromise& task);

// Lets a task run on by itself until it finishes or its owner ends. An error ends it and is logged.
template <class T>
void Run(Lifetime owner, Task<T> task)
{
    Detach(owner, task.Release());
}

}
