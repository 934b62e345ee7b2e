#pragma once

#include "engine/core/Object.h"

namespace engine {

class Fields;
class Handlers;
class Node;

template <class T>
class Task;

// One behaviour of a node, which owns it. Its constructor only sets defaults: the content compiler makes components
// too, without a game around them.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    // Enabled, on a node that is active in the scene.
    bool IsRunning() const { return running; }

    // Ends when the node is destroyed or drops its work, as a copy does on returning to its pool.
    Lifetime Work() const;

    // Lets a task run on for as long as Work().
    void Run(Task<void> task) const;

    // What a template may set, and what it may bind a click or an animation event to.
    virtual void ReadFields(Fields&) {}
    virtual void ListHandlers(Handlers&) {}

    // The content compiler calls this once the whole template is built. Throw an Error to refuse it.
    virtual void Validate() const {}

protected:
    // Once, when the node is first active, with the template's fields set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    // In place of the updates while the game is without focus, for what is shown over the paused game.
    virtual void UnfocusedUpdate() {}

private:
    friend class Node;
    friend class Scene;

    // Whether the scene calls one of the per-frame steps below. A component that does not override a step is called
    // once, says so, and costs nothing from then on.
    struct Subscription {
        bool wanted = true;
        bool listed = false;
    };

    virtual void Update() { update.wanted = false; }
    virtual void LateUpdate() { lateUpdate.wanted = false; }

    // Runs the callbacks that a change of activity has made due.
    void Reconcile();

    Node* node = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    Subscription update;
    Subscription lateUpdate;
};

}
