/*
 * Draws the interface layer by layer. DrawAll gathers the running canvases that have an order,
 * sorts them, and has DrawBranch paint each one's tree, leaving out any layer nested in it, which
 * gets its own turn. Alpha is multiplied on the way down, and scroll views clip what lies below
 * them. Lift and Lower make a branch a layer or return it to its parent's drawing by setting or
 * clearing the order.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Entrance.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Running.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TreeOrder.h"

namespace engine {
namespace {

struct Layers {
    std::vector<const Canvas*> backToFront;
};

bool IsLayer(const Canvas* canvas)
{
    return canvas && canvas->IsRunning() && canvas->Order();
}

bool LiesBehind(const Canvas* first, const Canvas* second)
{
    if (first->Order() != second->Order())
        return first->Order() < second->Order();
    // The sort does not keep equal elements in place, so the tree has to settle ties.
    return ComesBefore(first->GetNode(), second->GetNode());
}

float OwnAlpha(const Node& node)
{
    const CanvasGroup* group = node.Find<CanvasGroup>();
    return group && group->IsRunning() ? group->Alpha() : 1;
}

// A nested layer is not reached through its parents, so their fading is gathered here: groups of
// 0.5 and 0.8 above it give 0.4. The node's own group is left out, as DrawBranch applies it.
float AlphaAbove(const Node& node)
{
    return node.Parent() ? OwnAlpha(*node.Parent()) * AlphaAbove(*node.Parent()) : 1;
}

// The view is the one on the node's parent, if any, and decides which of this node's children are
// drawn.
void DrawBranch(Painter& painter, const Node& node, float alpha, const ScrollView* view)
{
    // Asked before the alpha: a dialog that fades in from 0 would otherwise never be revealed, and
    // its tween, which stands still while it is held, would never start.
    if (Entrance* entrance = node.Find<Entrance>(); entrance && entrance->IsRunning() && !entrance->Reveal())
        return;

    alpha *= OwnAlpha(node);
    if (alpha <= 0)
        return;

    for (const auto& component : node.Components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->IsRunning())
            Guarded([&] { graphic->Draw(painter, graphic->GetColor().WithAlpha(graphic->Alpha() * alpha)); });

    const ScrollView* ownView = node.Find<ScrollView>();
    // Comes after the node's own graphics, which are therefore not clipped by its view.
    if (ownView)
        painter.PushClip(node.WorldRect());

    // Only the children of a view's own children are rows.
    for (const Node* child : node.Children())
        if (child->IsActive() && !IsLayer(child->Find<Canvas>()) && !(view && !view->Shows(*child)))
            DrawBranch(painter, *child, alpha, ownView);

    if (ownView)
        painter.PopClip();
}

}

void Canvas::DrawAll(Painter& painter)
{
    std::vector<const Canvas*>& layers = Static<Layers>().backToFront;
    layers.clear();
    std::ranges::copy_if(Running<Canvas>::All(), std::back_inserter(layers), IsLayer);
    std::ranges::sort(layers, LiesBehind);

    for (const Canvas* layer : layers)
        DrawBranch(painter, layer->GetNode(), AlphaAbove(layer->GetNode()), nullptr);
}

// Also sets liftsTaps back to true, whatever the fields said.
void Canvas::Lift(Node& node, int order)
{
    Canvas* canvas = node.Find<Canvas>();
    if (!canvas)
        canvas = &node.Add<Canvas>();
    canvas->order = order;
    canvas->nested = true;
    canvas->liftsTaps = true;
}

void Canvas::Lower(Node& node)
{
    // A root keeps its order, since without one it would not be a layer and no parent canvas might
    // be there to draw it.
    if (Canvas* canvas = node.Find<Canvas>(); canvas && canvas->nested)
        canvas->order.reset();
}

void Canvas::ReadFields(Fields& fields)
{
    // Once a lift is read, `order` is not looked at.
    nested = fields.Read("lift", order);
    if (nested)
        fields.Read("liftsTaps", liftsTaps);
    else
        fields.Read("order", order);
}

void Canvas::OnEnable()
{
    Running<Canvas>::Enter(this);

    Node& node = GetNode();
    // Only a root goes further. A canvas below another keeps its node's size and, without an
    // order, is drawn with its parent.
    if (nested || (node.Parent() && node.Parent()->FindInParents<Canvas>()))
        return;

    const Vec2 screen(Screen::Width, Screen::Height());
    order = order.value_or(0);
    node.SetSize(screen);
    // Puts the pivot at its share of the screen: with a pivot of 0.5 and a width of 1000, x is
    // 500.
    node.SetPosition({screen * node.Pivot(), 0});
}

void Canvas::OnDisable()
{
    Running<Canvas>::Leave(this);
}

}
