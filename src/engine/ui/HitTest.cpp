/*
 * Finds the node that takes a tap at a point of the screen. The listed graphics that cover the
 * point compete, by the order of their canvases and then by their place in the tree. Scroll views
 * and canvas groups further up can rule one out.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Entrance.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Running.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TreeOrder.h"

namespace engine {
namespace {

struct Hit {
    Node* node = nullptr;
    const Canvas* layer = nullptr;
};

// A node with a side of zero, or with a pose that cannot be undone, covers nothing.
bool Covers(const Node& node, Vec2 point)
{
    const std::optional<Vec2> local = node.WorldPose().Unapply(point);
    return local && node.Size().x > 0 && node.Size().y > 0 && node.LocalRect().Contains(*local);
}

// The layer in which the node takes a tap at this point. None when the tap is clipped away or let through.
const Canvas* LayerOf(const Node& start, Vec2 point)
{
    const Canvas* layer = nullptr;
    for (const Node* node = &start; node; node = node->Parent()) {
        if (const auto* group = node->Find<CanvasGroup>(); group && group->IsRunning() && !group->BlocksTaps())
            return nullptr;
        // Once the layer is known only the groups further up still matter; a scroll view above
        // that canvas no longer clips.
        if (layer)
            continue;
        if (node->Find<ScrollView>() && !Covers(*node, point))
            return nullptr;
        // A canvas that does not lift taps leaves the search open for one further up.
        if (const auto* canvas = node->Find<Canvas>(); canvas && canvas->IsRunning() && canvas->Order())
            layer = canvas->LiftsTaps() ? canvas : nullptr;
    }
    return layer;
}

bool LiesBehind(const Hit& first, const Hit& second)
{
    // Both layers must be set, which HitAt ensures by dropping hits without one.
    if (first.layer == second.layer)
        return ComesBefore(*first.node, *second.node);
    if (first.layer->Order() != second.layer->Order())
        return first.layer->Order() < second.layer->Order();
    return ComesBefore(first.layer->GetNode(), second.layer->GetNode());
}

}

Node* Pointer::HitAt(Vec2 point)
{
    Hit top;
    for (const Graphic* graphic : Running<Graphic>::All()) {
        Node& node = graphic->GetNode();
        if (!Covers(node, point) || node.IsDoomed())
            continue;
        if (const Hit hit{&node, LayerOf(node, point)}; hit.layer && (!top.node || LiesBehind(top, hit)))
            top = hit;
    }
    // A branch that waits for its pictures takes the tap, but none of its buttons.
    if (Node* holding = top.node ? Entrance::HoldingNode(*top.node) : nullptr)
        return holding;
    return top.node;
}

}
