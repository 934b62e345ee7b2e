#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class Key { None, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, Backspace, Delete, Enter, Escape };

// What a text field hears: either some UTF-8 text or an editing key.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

// One pointer, a wheel and a keyboard, as they stand in this frame. Positions are in screen units.
class Input {
public:
    static Vec2 PointerPosition();
    // False while the mouse is outside the window, and from the frame after a finger has lifted.
    static bool HasPointer();

    // A frame sees at most one press or one release. What came after it waits for the next, so no tap is lost.
    static bool PointerPressed();
    static bool PointerHeld(); // From the frame of the press up to the one before the release.
    static bool PointerReleased();

    // Notches turned in this frame, positive away from the player.
    static float Wheel();

    // Whether the key went down in this frame.
    static bool KeyDown(Key key);

    // This frame's typing, in order.
    static std::span<const Keystroke> Typed();

    // A text field says so while it has the caret, and the host brings up the input method.
    static bool WantsTyping();
    static void SetWantsTyping(bool value);

    // With it a further finger takes the pointer over. Without it, only the first one counts.
    static void SetMultiTouchEnabled(bool value);

    // For the host or a test. What is posted shows from the next frame on.
    using Finger = std::int64_t;
    static void PostMove(Vec2 position, Finger finger = 0);
    static void PostPress(Vec2 position, Finger finger = 0);
    static void PostRelease(Vec2 position, Finger finger = 0);
    static void PostLeave();
    static void PostWheel(float notches);
    static void PostKey(Key key);
    static void PostTyping(Keystroke keystroke);

private:
    friend class Engine;
    static void BeginFrame();
};

}
