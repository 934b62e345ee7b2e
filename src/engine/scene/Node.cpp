/*
 * Keeps the tree of nodes: making and dooming them, moving them between parents, finding them by
 * path, and passing activity down. A node counts as active in the scene only if it and its
 * ancestors are active, and this is stored in each node. SetActive and SetParent therefore both
 * end in RefreshActivity, which updates the branch and then lets its components reconcile.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Node& Node::Create(std::string name, Node* parent)
{
    Node& node = Scene::Current().MakeNode();
    node.name = std::move(name);
    node.SetParent(parent);
    return node;
}

void Node::Destroy()
{
    // The exchange puts a node on the scene's list only once, however often it is destroyed.
    if (!std::exchange(doomed, true))
        Scene::Current().doomed.emplace_back(this);
}

bool Node::IsDoomed() const
{
    return doomed || (parent && parent->IsDoomed());
}

void Node::DropWork()
{
    work.Renew();
    for (Node* child : children)
        child->DropWork();
}

void Node::SetActive(bool value)
{
    active = value;
    RefreshActivity();
}

// The whole branch changes first and the callbacks follow, so each of them sees a consistent tree and may change it.
void Node::RefreshActivity()
{
    if (activeInScene == (active && parent && parent->activeInScene))
        return;

    // Shared by nested calls like a stack, to spare every spawn an allocation.
    std::vector<Component*>& affected = Scene::Current().awaitingCallbacks;
    // A nested call appends behind this call's entries and shrinks the list back to where it
    // began, so the range from first to end stays intact. Indices are used because growth may move
    // the elements.
    const std::size_t first = affected.size();
    SpreadActivity(affected);
    for (std::size_t index = first, end = affected.size(); index < end; ++index)
        affected[index]->Reconcile();
    affected.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& affected)
{
    activeInScene = active && parent && parent->activeInScene;
    for (const auto& component : components)
        affected.push_back(component.get());
    // A child switched off was not active in the scene before and is not now, so its branch needs
    // no visit.
    for (Node* child : children)
        if (child->active)
            child->SpreadActivity(affected);
}

void Node::SetParent(Node* newParent, Keep keep)
{
    if (!newParent)
        newParent = &Scene::Current().Root();
    if (newParent == parent)
        return;
    // Such a move would close a loop, and the recursive walks up and down the tree would not end.
    if (newParent->IsWithin(*this))
        throw Error("{} cannot be put below itself.", Path());

    // Read while the old parent still applies, as the same local position may mean another place
    // under the new one.
    const Vec3 world = keep == Keep::WorldPosition ? Position() : Vec3(0);
    if (parent)
        parent->children.erase(std::find(parent->children.begin(), parent->children.end(), this));
    parent = newParent;
    parent->children.push_back(this);

    RefreshRect();
    if (keep == Keep::WorldPosition)
        SetPosition(world);
    // Last, so that callbacks find the node in its new place.
    RefreshActivity();
}

Node& Node::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        ThrowMissing(fmt::format("child number {}", index));
    return *children[static_cast<std::size_t>(index)];
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const
{
    // Parent() is null directly below the scene's root, so the root's name is left out.
    return Parent() ? parent->Path() + '/' + name : name;
}

Node* Node::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    // For "../Icon" the step is "..", and the parent then looks for "Icon". Among children of the
    // same name the first is taken, even if the rest of the path fails below it.
    Node* next = step == "." ? this : step == ".." ? parent : nullptr;
    for (auto child = children.begin(); !next && child != children.end(); ++child)
        if ((*child)->name == step)
            next = *child;
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Node& Node::At(std::string_view path)
{
    if (Node* node = Find(path))
        return *node;
    ThrowMissing(fmt::format("\"{}\"", path));
}

Component& Node::Adopt(std::unique_ptr<Component> component)
{
    // Reconcile reads the node, so it must be set before that is called.
    component->node = this;
    return *components.emplace_back(std::move(component));
}

void Node::ThrowMissing(std::string_view what) const
{
    throw Error("{} has no {}.", Path(), what);
}

}
