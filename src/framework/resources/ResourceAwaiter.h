#pragma once

#include "framework/resources/IResource.h"

namespace framework::inline ResourceFramework {

// One asynchronous load, for a task to `co_await`. Copies share it.
class ResourceAwaiter {
public:
    const ResourceAwaiter& GetAwaiter() const { return *this; }
    bool IsCompleted() const { return state->IsCompleted; }
    Ref<IResource> GetResult() const { return state->result; }

    // Runs it at once if the load is over.
    void OnCompleted(Callback<> continuation) const;
    void SetResult(Ref<IResource> resource) const;

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(Continuation task) const;
    Ref<IResource> await_resume() const { return GetResult(); }

private:
    struct State {
        bool IsCompleted = false;
        Ref<IResource> result;
        Signal<> m_Continuation;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}
