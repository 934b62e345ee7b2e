/*
 * Turns taps, drags, wheel turns and typing into posted engine input, then steps frames so that
 * the game handles them. Actions on a node first look for a point where a press would arrive, and
 * throw when there is none; actions on points skip that check. Paths are resolved against the
 * current scene on each call, so no node is remembered between actions.
 */
#include "support/Finger.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace support {

using namespace engine;

namespace {

// Nearer nodes first, so that a path that is spelled out in full means what it says.
Node* FindBelow(const Node& start, std::string_view path)
{
    // For "ShopPanel/Close" the queue looks for ShopPanel, and a nested search looks for Close
    // below it. If that finds nothing, the loop goes on to the next ShopPanel.
    const std::size_t slash = path.find('/');
    std::vector<Node*> queue(start.Children().begin(), start.Children().end());
    // The queue grows inside the loop, so it is walked by index: an insertion may invalidate
    // iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* node = queue[next];
        // The children of a skipped node are not queued, so its whole branch is left out.
        if (!node->IsActive() || node->IsDoomed())
            continue;
        if (node->name == path.substr(0, slash))
            if (Node* found = slash == std::string_view::npos ? node : FindBelow(*node, path.substr(slash + 1)))
                return found;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

bool IsRunningHandler(const std::unique_ptr<Component>& component)
{
    return component->IsRunning() && dynamic_cast<const PointerHandler*>(component.get());
}

// A control must get the press itself. Anything else may be the face of a control above it, hold one, or be a cover.
bool Reaches(Vec2 point, const Node& target)
{
    if (!Rect{Vec2(0), {Screen::Width, Screen::Height()}}.Contains(point))
        return false;

    const Node* receiver = Pointer::ReceiverAt(point);
    if (target.Find<PointerHandler>())
        return receiver == &target;
    return Pointer::HitAt(point) == &target || (receiver && (target.IsWithin(*receiver) || receiver->IsWithin(target)));
}

Vec2 NeedTapPoint(Node& target)
{
    // The search starts at the parent, so that a scroll view is not asked to reveal itself.
    if (ScrollView* view = target.Parent() ? target.Parent()->FindInParents<ScrollView>() : nullptr)
        view->Reveal(target);
    if (const std::optional<Vec2> point = Finger::TapPoint(target))
        return *point;

    // Only for the message: it names what lies at the middle, though TapPoint has tried other
    // points too.
    const Vec2 middle = target.WorldRect().Center();
    const Node* hit = Pointer::HitAt(middle);
    throw Error("{} cannot be tapped: at ({}, {}) lies {}.", target.Path(), middle.x, middle.y,
                !hit             ? "nothing that takes taps"
                : hit == &target ? "the node itself, disabled"
                                 : hit->Path());
}

}

Node* FindNode(std::string_view path)
{
    return FindBelow(Scene::Current().Root(), path);
}

Node& NodeAt(std::string_view path)
{
    if (Node* node = FindNode(path))
        return *node;
    throw Error("Nothing that shows is called {}.", path);
}

std::string TextAt(std::string_view path)
{
    return NodeAt(path).GetInChildren<Text>().GetText();
}

void Finger::Tap(Node& target)
{
    TapAt(NeedTapPoint(target));
}

void Finger::Press(Node& target)
{
    PressAt(NeedTapPoint(target));
}

void Finger::Release()
{
    // The release is posted where the pointer already is. The leave waits until after the step, so
    // that it cannot come before the release.
    Input::PostRelease(Input::PointerPosition());
    Step();
    Input::PostLeave();
}

void Finger::Drag(Node& from, const Node& to)
{
    // This may scroll a list and move `to` along with it, so the middle of `to` is measured only
    // afterwards.
    const Vec2 start = NeedTapPoint(from);
    DragAt(start, to.WorldRect().Center());
}

void Finger::Type(std::string_view text)
{
    if (!Input::WantsTyping())
        throw Error("No text field has the caret.");

    while (!text.empty()) {
        // "ab\n" is posted as the text "ab" and then as Enter. Without a further control character
        // the run is all that is left.
        const std::size_t run = std::min(text.find_first_of("\b\n"), text.size());
        if (run > 0)
            Input::PostTyping({.text = std::string(text.substr(0, run))});
        else
            Input::PostTyping({.key = text[0] == '\b' ? Key::Backspace : Key::Enter});
        // A run of 0 means that one control character was posted, and it must go too, or the loop
        // would not end.
        text.remove_prefix(std::max<std::size_t>(run, 1));
    }
    Step();
}

void Finger::TapAt(Vec2 point)
{
    PressAt(point);
    Release();
}

void Finger::PressAt(Vec2 point)
{
    Input::PostPress(point);
    Step();
}

void Finger::MoveTo(Vec2 point)
{
    Input::PostMove(point);
    Step();
}

void Finger::DragAt(Vec2 from, Vec2 to, int frames)
{
    PressAt(from);
    // With 6 frames the pointer moves by sixths and arrives at `to` in the last one. With 0 frames
    // it is released at `from`.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void Finger::WheelAt(Vec2 point, float notches)
{
    // Both are posted before the one step, so that the notches do not get a frame ahead of the
    // pointer.
    Input::PostWheel(notches);
    MoveTo(point);
    Input::PostLeave();
}

std::optional<Vec2> Finger::TapPoint(const Node& target)
{
    if (!target.IsActiveInScene())
        return std::nullopt;

    // The middle first. The rest is for a cover with a dialog on it, and for a button that is partly hidden.
    const Rect rect = target.LocalRect();
    // At most nine points are tried: x runs through its three fractions at half height before y
    // changes. They are fractions of the local rect, so a scaled or turned node is still probed
    // within its own shape.
    for (const float y : {0.5f, 0.15f, 0.85f})
        for (const float x : {0.5f, 0.15f, 0.85f})
            if (const Vec2 point = target.WorldPose().Apply(rect.min + rect.Size() * Vec2(x, y));
                Reaches(point, target))
                return point;
    return std::nullopt;
}

bool Finger::CanTap(std::string_view path)
{
    const Node* node = FindNode(path);
    return node && CanTap(*node);
}

std::vector<Node*> Finger::TappableControls()
{
    std::vector<Node*> nodes;
    for (const Component* component : Scene::Current().FindAll<Component>()) {
        Node& node = component->GetNode();
        // The scene lists a node once for each of its components. Only the first one counts, so
        // that the node is added once.
        const bool isFirst = component == node.Components().front().get();
        if (isFirst && std::ranges::any_of(node.Components(), IsRunningHandler) && CanTap(node))
            nodes.push_back(&node);
    }
    return nodes;
}

}
