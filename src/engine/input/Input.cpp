/*
 * Collects what the host posts and hands it out frame by frame. Pointer events wait in one queue,
 * while wheel, keys and typing gather in the posted impulses; BeginFrame swaps those in and
 * applies queued events up to the next press or release. The pointer, wheel and key getters read
 * that shared state, so their answers hold still until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Static.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace engine {
namespace {

struct PointerEvent {
    enum class Kind { Move, Press, Release, Leave };

    Kind kind = Kind::Move;
    Vec2 position{0};
    Input::Finger finger = 0;
};

// What lasts for one frame only.
struct Impulses {
    float wheel = 0;
    std::vector<Key> keys;
    std::vector<Keystroke> typed;

    void Clear()
    {
        wheel = 0;
        keys.clear();
        typed.clear();
    }
};

struct InputState {
    std::deque<PointerEvent> queue;
    Impulses posted;
    Impulses current;

    Vec2 position{0};
    // The finger that holds the pointer down; empty while nothing is pressed.
    std::optional<Input::Finger> holder;
    bool present = false;
    bool pressed = false;
    bool released = false;
    bool multiTouch = true;
    bool wantsTyping = false;

    void Apply(const PointerEvent& event);
};

void InputState::Apply(const PointerEvent& event)
{
    using enum PointerEvent::Kind;
    if (event.kind == Leave) {
        // A held pointer stays present, so a drag can go on outside the window.
        present = holder.has_value();
        return;
    }
    if (holder && holder != event.finger && !(multiTouch && event.kind == Press))
        return;

    position = event.position;
    present = true;
    // Both flags need the holder from before this event. If finger 2 presses while finger 1 holds,
    // it becomes the holder without a new press, and the later release of finger 1 is ignored
    // above.
    pressed = event.kind == Press && !holder;
    released = event.kind == Release && holder;
    if (event.kind == Press)
        holder = event.finger;
    else if (released)
        holder.reset();
}

InputState& State()
{
    return Static<InputState>();
}

}

void Input::BeginFrame()
{
    InputState& state = State();
    std::swap(state.current, state.posted);
    // After the swap this holds the frame that has ended, whose keys would come back next time if
    // they stayed.
    state.posted.Clear();

    state.pressed = state.released = false;
    // With a move, press, release and move queued, one frame takes the first move and the press,
    // the next the release, and a third the last move.
    while (!state.queue.empty() && !state.pressed && !state.released) {
        state.Apply(state.queue.front());
        state.queue.pop_front();
    }
}

Vec2 Input::PointerPosition()
{
    return State().position;
}

bool Input::HasPointer()
{
    return State().present;
}

bool Input::PointerPressed()
{
    return State().pressed;
}

bool Input::PointerHeld()
{
    return State().holder.has_value();
}

bool Input::PointerReleased()
{
    return State().released;
}

float Input::Wheel()
{
    return State().current.wheel;
}

bool Input::KeyDown(Key key)
{
    return std::ranges::count(State().current.keys, key) > 0;
}

std::span<const Keystroke> Input::Typed()
{
    return State().current.typed;
}

bool Input::WantsTyping()
{
    return State().wantsTyping;
}

void Input::SetWantsTyping(bool value)
{
    State().wantsTyping = value;
}

void Input::SetMultiTouchEnabled(bool value)
{
    State().multiTouch = value;
}

void Input::PostMove(Vec2 position, Finger finger)
{
    State().queue.push_back({PointerEvent::Kind::Move, position, finger});
}

void Input::PostPress(Vec2 position, Finger finger)
{
    State().queue.push_back({PointerEvent::Kind::Press, position, finger});
}

void Input::PostRelease(Vec2 position, Finger finger)
{
    State().queue.push_back({PointerEvent::Kind::Release, position, finger});
}

void Input::PostLeave()
{
    State().queue.push_back({PointerEvent::Kind::Leave});
}

void Input::PostWheel(float notches)
{
    State().posted.wheel += notches;
}

void Input::PostKey(Key key)
{
    State().posted.keys.push_back(key);
}

void Input::PostTyping(Keystroke keystroke)
{
    State().posted.typed.push_back(std::move(keystroke));
}

}
