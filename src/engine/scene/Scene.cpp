#include "engine/scene/Scene.h"

#include "engine/core/Static.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

Node* FindBelow(const Node& node, std::string_view name)
{
    for (Node* child : node.Children()) {
        if (!child->IsActive())
            continue;
        if (Node* found = child->name == name ? child : FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

}

Scene::Scene()
{
    MakeNode().activeInScene = true;
}

Scene& Scene::Current()
{
    return Static<Scene>();
}

Node& Scene::Load(const Template& scene)
{
    for (Node* node : Root().Children())
        if (!node->survivesSceneLoads)
            node->Destroy();
    DestroyDoomed();

    Node& root = scene.InstantiateInactive();
    root.name = scene.ShortName();
    root.SetActive(true);
    return root;
}

Node* Scene::FindNode(std::string_view name) const
{
    return FindBelow(Root(), name);
}

Node& Scene::MakeNode()
{
    Node& node = *nodes.emplace_back(new Node);
    node.indexInScene = nodes.size() - 1;
    return node;
}

void Scene::Enlist(Component& component)
{
    if (!component.started)
        unstarted.emplace_back(&component);
    updates.Enlist(component);
    lateUpdates.Enlist(component);
}

void Scene::Roster::Enlist(Component& component)
{
    Component::Subscription& state = component.*subscription;
    if (state.wanted && !std::exchange(state.listed, true))
        members.emplace_back(&component);
}

void Scene::Roster::Call()
{
    // Whoever joins meanwhile has its first turn in the next frame.
    for (std::size_t index = 0, end = members.size(); index < end; ++index)
        if (Component* member = members[index].Get(); member && member->running && member->started)
            Guarded([&] { (member->*step)(); });

    std::erase_if(members, [this](const Ref<Component>& ref) {
        Component* member = ref.Get();
        if (!member)
            return true;
        Component::Subscription& state = member->*subscription;
        state.listed = state.wanted && member->running;
        return !state.listed;
    });
}

void Scene::RunStarts()
{
    while (!unstarted.empty())
        for (const Ref<Component>& component : std::exchange(unstarted, {}))
            if (component && component->running && !std::exchange(component->started, true))
                Guarded([&] { component->OnStart(); });
}

void Scene::RunUnfocusedUpdates() const
{
    for (Component* component : FindAll<Component>())
        if (component->running)
            Guarded([&] { component->UnfocusedUpdate(); });
}

void Scene::NotifyFocus(bool hasFocus) const
{
    for (Component* component : FindAll<Component>())
        if (component->running)
            Guarded([&] { component->OnFocus(hasFocus); });
}

void Scene::DestroyDoomed()
{
    while (!doomed.empty()) {
        for (const Ref<Node>& node : std::exchange(doomed, {})) {
            if (!node)
                continue;

            node->SetActive(false);
            for (Component* component : node->AllInChildren<Component>(Among::All))
                if (component->created && component->GetNode().IsWithin(*node))
                    Guarded([&] { component->OnDestroy(); });

            if (node->parent)
                std::erase(node->parent->children, node.Get());
            Delete(*node);
        }
    }
}

void Scene::DestroyEverything()
{
    // A farewell callback may bring a singleton back.
    do {
        for (Node* node : Root().Children())
            node->Destroy();
        DestroyDoomed();
    } while (Root().ChildCount() > 0);
}

void Scene::Delete(Node& node)
{
    for (Node* child : node.children)
        Delete(*child);

    const std::size_t index = node.indexInScene;
    std::swap(nodes[index], nodes.back());
    nodes[index]->indexInScene = index;
    nodes.pop_back();
}

}
