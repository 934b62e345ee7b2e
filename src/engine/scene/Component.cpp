/*
 * Turns changes of the enabled flag and of the node's activity into callbacks. Reconcile compares
 * what should run with what does, so a repeated call without a change does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"

namespace engine {

void Component::SetEnabled(bool value)
{
    enabled = value;
    if (created)
        Reconcile();
}

Lifetime Component::Work() const
{
    return node->Work();
}

void Component::Run(Task<> task) const
{
    engine::Run(Work(), std::move(task));
}

void Component::Reconcile()
{
    if (node->IsActiveInScene() && !std::exchange(created, true))
        Guarded([this] { OnCreate(); });

    // Asked only now, since OnCreate may have switched either off.
    const bool shouldRun = enabled && node->IsActiveInScene();
    if (shouldRun == running)
        return;

    // Set before the callback, so that a nested Reconcile compares against the new state.
    running = shouldRun;
    if (running) {
        Scene::Current().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

}
