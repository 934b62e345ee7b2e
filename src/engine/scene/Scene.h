#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Template;

// Owns every node, and gives their components their turns in the frame.
class Scene {
public:
    Scene();

    static Scene& Current();

    // Unnamed, and the parent of all nodes without one.
    Node& Root() const { return *nodes.front(); }
    std::size_t NodeCount() const { return nodes.size() - 1; }

    // Destroys at once all that does not survive scene loads, and creates the template. Not from inside a frame.
    Node& Load(const Template& scene);

    // The first active node of that name, anywhere.
    Node* FindNode(std::string_view name) const;

    // Every T on an active node that is not about to be destroyed.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found = Root().AllInChildren<T>();
        std::erase_if(found, [](const T* component) { return component->GetNode().IsDoomed(); });
        return found;
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class TemplateBuilder;

    // The running components that take one of the per-frame steps, in the order they were enabled.
    struct Roster {
        Component::Subscription Component::*subscription;
        void (Component::*step)();
        std::vector<Ref<Component>> members;

        void Enlist(Component& component);
        void Call();
    };

    Node& MakeNode();
    void Enlist(Component& component);
    void RunStarts();
    void RunUnfocusedUpdates() const;
    void NotifyFocus(bool hasFocus) const;
    void DestroyDoomed();
    void DestroyEverything();
    void Delete(Node& node);

    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Ref<Node>> doomed;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> awaitingCallbacks;
    Roster updates{&Component::update, &Component::Update, {}};
    Roster lateUpdates{&Component::lateUpdate, &Component::LateUpdate, {}};
};

}
