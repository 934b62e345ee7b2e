/*
 * Keeps a branch waiting until DrawAhead finds it ready. Canvas calls Reveal when drawing, which
 * sets `revealed`; the Tweener asks Holds, and so leaves the branch's tweens still until then.
 */
#include "engine/ui/Entrance.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Node.h"
#include "engine/ui/Running.h"

#include <algorithm>

namespace engine {
namespace {

const Node* NodeOf(const Object& object)
{
    if (const auto* node = dynamic_cast<const Node*>(&object))
        return node;
    const auto* component = dynamic_cast<const Component*>(&object);
    // An object that is neither node nor component gives null, and Holds then answers false.
    return component ? &component->GetNode() : nullptr;
}

}

bool Entrance::AnyHeld()
{
    return std::ranges::any_of(Running<Entrance>::All(), &Entrance::IsHeld);
}

bool Entrance::IsHeld() const
{
    return !revealed && IsRunning() && DrawAhead::IsListening();
}

// What the branch shows later, such as a button that comes after a while, is readied once it has come.
bool Entrance::Reveal()
{
    // Once shown, the branch is not checked again, so later pictures cannot hide it.
    if (revealed)
        return true;
    revealed = DrawAhead::IsReady(GetNode());
    if (revealed)
        DrawAhead::Tree(GetNode());
    return revealed;
}

bool Entrance::Holds(const Object& object)
{
    for (const Node* node = NodeOf(object); node; node = node->Parent())
        if (const Entrance* entrance = node->Find<Entrance>(); entrance && entrance->IsHeld())
            return true;
    return false;
}

Node* Entrance::HoldingNode(Node& node)
{
    // Spares the walk up the tree while nothing waits.
    if (!AnyHeld())
        return nullptr;
    Node* outermost = nullptr;
    for (Node* above = &node; above; above = above->Parent())
        if (const Entrance* entrance = above->Find<Entrance>(); entrance && entrance->IsHeld())
            outermost = above;
    return outermost;
}

void Entrance::OnEnable()
{
    // Enabling the branch again makes it wait anew.
    revealed = false;
    Running<Entrance>::Enter(this);
}

void Entrance::OnDisable()
{
    Running<Entrance>::Leave(this);
}

}
