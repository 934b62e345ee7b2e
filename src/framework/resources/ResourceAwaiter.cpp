/*
 * Joins one load to those that wait for it: continuations are kept until SetResult() stores the
 * resource and runs them, and later ones run at once.
 */
#include "framework/resources/ResourceAwaiter.h"

namespace framework::inline ResourceFramework {

void ResourceAwaiter::OnCompleted(Callback<> continuation) const
{
    if (IsCompleted())
        continuation();
    else
        state->m_Continuation.Add(std::move(continuation));
}

void ResourceAwaiter::SetResult(Ref<IResource> resource) const
{
    state->IsCompleted = true;
    state->result = resource;
    // The list is emptied before it runs, so no continuation stays behind.
    std::exchange(state->m_Continuation, {}).Emit();
}

void ResourceAwaiter::await_suspend(Continuation task) const
{
    // The continuation itself knows whether its task is still wanted.
    OnCompleted({Lifetime::Forever(), [task] { task.Resume(); }});
}

}
