/*
 * Translates SDL's events into the engine's input: presses, moves, the wheel, keys and typed text.
 * Handle sorts the events by type, and positions pass through shares of the window on their way to
 * the screen's units, because SDL gives the mouse in points, fingers in shares, and the viewport
 * is in pixels. FollowTyping works the other way, and tells SDL whether the engine wants text.
 */
#include "engine/host/WindowInput.h"

#include "engine/core/Screen.h"
#include "engine/draw/Renderer.h"
#include "engine/host/GlWindow.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Stands for the mouse where touches carry their finger's id, so that its press, moves and release
// belong together.
constexpr Input::Finger Mouse = -1;

Key KeyOf(SDL_Keycode code)
{
    using Pair = std::pair<SDL_Keycode, Key>;
    constexpr std::array Keys{
        Pair{SDLK_LEFT, Key::LeftArrow},      Pair{SDLK_RIGHT, Key::RightArrow}, Pair{SDLK_UP, Key::UpArrow},
        Pair{SDLK_DOWN, Key::DownArrow},      Pair{SDLK_HOME, Key::Home},        Pair{SDLK_END, Key::End},
        Pair{SDLK_BACKSPACE, Key::Backspace}, Pair{SDLK_DELETE, Key::Delete},    Pair{SDLK_RETURN, Key::Enter},
        Pair{SDLK_KP_ENTER, Key::Enter},      Pair{SDLK_ESCAPE, Key::Escape},
    };
    const auto found = std::ranges::find(Keys, code, &Pair::first);
    // Other keys become None, which HandleKey drops; their characters arrive as text input
    // instead.
    return found != Keys.end() ? found->second : Key::None;
}

}

void WindowInput::Handle(const SDL_Event& event) const
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return Input::PostMove(FromPoints(event.motion.x, event.motion.y), Mouse);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event);
    case SDL_MOUSEWHEEL:
        return Input::PostWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event);
    case SDL_KEYDOWN:
        return HandleKey(event);
    case SDL_TEXTINPUT:
        return Input::PostTyping({.text = event.text.text});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            Input::PostLeave();
        return;
    default:
        return;
    }
}

void WindowInput::FollowTyping()
{
    const bool isOn = SDL_IsTextInputActive() == SDL_TRUE;
    // SDL is called only when the two disagree, so this can be asked every frame.
    if (Input::WantsTyping() != isOn)
        (isOn ? SDL_StopTextInput : SDL_StartTextInput)();
}

void WindowInput::HandleMouseButton(const SDL_Event& event) const
{
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 position = FromPoints(event.button.x, event.button.y);
    (event.type == SDL_MOUSEBUTTONDOWN ? Input::PostPress : Input::PostRelease)(position, Mouse);
}

void WindowInput::HandleFinger(const SDL_Event& event) const
{
    // A touchpad reports fingers too, but speaks through the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;

    const Vec2 position = FromShares({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN) {
        Input::PostPress(position, event.tfinger.fingerId);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::PostMove(position, event.tfinger.fingerId);
    } else {
        Input::PostRelease(position, event.tfinger.fingerId);
        // A lifted finger no longer points anywhere, unlike a mouse whose button is released. The
        // leave comes after the release, which still needs its position.
        Input::PostLeave();
    }
}

void WindowInput::HandleKey(const SDL_Event& event) const
{
    const Key key = KeyOf(event.key.keysym.sym);
    if (key == Key::None)
        return;
    // Typing takes repeats too, so a held Backspace goes on deleting. Otherwise a held key counts
    // once, and only if the game takes keys.
    if (Input::WantsTyping())
        Input::PostTyping({.key = key});
    else if (passesKeys && event.key.repeat == 0)
        Input::PostKey(key);
}

Vec2 WindowInput::FromPoints(int x, int y) const
{
    const auto [width, height] = window.Points();
    // Half a point is added to aim at the point's middle: in a window 540 wide, 0 becomes 0.5 /
    // 540 and 539 becomes 539.5 / 540.
    return FromShares((Vec2(x, y) + 0.5f) / Vec2(width, height));
}

Vec2 WindowInput::FromShares(Vec2 shareOfWindow) const
{
    const auto [width, height] = window.Pixels();
    const Viewport viewport = Viewport::Letterboxed(width, height);
    // SDL measures down from the top and the viewport up from the bottom: a share of 0.25 in a
    // window 960 high is pixel 720.
    const Vec2 pixel = Vec2(shareOfWindow.x, 1 - shareOfWindow.y) * Vec2(width, height);
    // With a viewport 540 wide that starts at 230, pixel 500 lies 270 in, half of Screen::Width.
    // Positions on the bars beside the viewport come out below 0 or beyond the screen's size.
    return (pixel - Vec2(viewport.left, viewport.bottom)) * Screen::Width / static_cast<float>(viewport.width);
}

}
