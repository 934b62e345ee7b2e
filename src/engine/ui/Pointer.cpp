/*
 * Turns the state of the pointer into calls on the handlers of the nodes under it, once a frame.
 * Enter and exit go to the whole chain of parents, while a press goes to the nearest node with a
 * handler. A press is remembered both as a tap and as a possible drag until the movement decides
 * between them. Handlers may change the tree while they are called.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>

namespace engine {
namespace {

template <class Handler>
Handler* AsRunning(Component& component)
{
    // The handler classes are not components themselves, so the cast has to go across to the other
    // base.
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* Nearest(Node* node)
{
    const auto handles = [](const auto& component) { return AsRunning<Handler>(*component) != nullptr; };
    while (node && std::ranges::none_of(node->Components(), handles))
        node = node->Parent();
    return node;
}

// By index, since a handler may add a component to its own node.
template <class Handler, class... Args>
void Send(Node* node, void (Handler::*event)(Args...), Args... args)
{
    // The size and the doom are looked up on every turn, as the handler before may have changed
    // either.
    for (std::size_t index = 0; node && index < node->Components().size() && !node->IsDoomed(); ++index)
        if (Handler* handler = AsRunning<Handler>(*node->Components()[index]))
            Guarded([&] { (handler->*event)(args...); });
}

}

Node* Pointer::ReceiverAt(Vec2 point)
{
    return Nearest<PointerHandler>(HitAt(point));
}

void Pointer::Step()
{
    const Vec2 point = Input::PointerPosition();
    Node* hit = Input::HasPointer() ? HitAt(point) : nullptr;

    // What the pointer has left hears so first, or a drop beside a slot would count as one on it.
    Exit(hit);
    Enter(hit);
    // Comes before the release, so that the last movement still arrives ahead of OnLetGo.
    Drag(point);
    if (Input::PointerPressed())
        Down(hit, point);
    else if (Input::PointerReleased())
        Up(hit);
    if (const float notches = Input::Wheel(); notches != 0)
        Send(Nearest<DragHandler>(hit), &DragHandler::OnWheel, notches);
}

void Pointer::Exit(const Node* hit)
{
    // A node that no longer exists counts as left; Send ignores it and it is dropped from the
    // list.
    const auto isLeft = [hit](const Ref<Node>& node) { return !node || !hit || !hit->IsWithin(*node); };
    for (const Ref<Node>& node : entered)
        if (isLeft(node))
            Send(node.Get(), &PointerHandler::OnPointerExit);
    std::erase_if(entered, isLeft);
}

void Pointer::Enter(Node* hit)
{
    for (Node* node = hit; node; node = node->Parent()) {
        // Parents already entered are skipped, so moving between two children of a panel does not
        // enter the panel again.
        if (std::ranges::find(entered, node, &Ref<Node>::Get) == entered.end()) {
            entered.emplace_back(node);
            Send(node, &PointerHandler::OnPointerEnter);
        }
    }
}

void Pointer::Down(Node* hit, Vec2 point)
{
    dragPoint = point;
    // A press on nothing leaves both empty, and the events that follow then go nowhere.
    pressed = Nearest<PointerHandler>(hit);
    grabbed = Nearest<DragHandler>(hit);
    Send(grabbed.Get(), &DragHandler::OnGrab);
    Send(pressed.Get(), &PointerHandler::OnPointerDown);
}

void Pointer::Drag(Vec2 point)
{
    if (!grabbed || (!isDragging && Length(point - dragPoint) < DragThreshold))
        return;

    isDragging = true;
    // The press ends here, with an up but no click. On later moves it is already empty, so the up
    // is not repeated.
    Send(std::exchange(pressed, nullptr).Get(), &PointerHandler::OnPointerUp);
    // The first drag starts at the point of the press, so the distance covered before the
    // threshold is not lost.
    Send(grabbed.Get(), &DragHandler::OnDrag, std::exchange(dragPoint, point), point);
}

void Pointer::Up(Node* hit)
{
    isDragging = false;
    Send(std::exchange(grabbed, nullptr).Get(), &DragHandler::OnLetGo);

    Node* receiver = std::exchange(pressed, nullptr).Get();
    Send(receiver, &PointerHandler::OnPointerUp);
    // Compares the handling nodes and not the graphics, so letting go on another child of the same
    // button still clicks.
    if (receiver == Nearest<PointerHandler>(hit))
        Send(receiver, &PointerHandler::OnPointerClick);
}

}
