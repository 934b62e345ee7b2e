#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class GlWindow;

// Turns a window's mouse, fingers and keyboard into the game's Input.
class WindowInput {
public:
    // Text fields take typing whether or not key presses reach the game.
    WindowInput(const GlWindow& source, bool passKeyPresses) : window(source), passesKeys(passKeyPresses) {}

    void Handle(const SDL_Event& event) const;

    // Once a frame. An input method is on only while a text field wants it.
    static void FollowTyping();

private:
    void HandleMouseButton(const SDL_Event& event) const;
    void HandleFinger(const SDL_Event& event) const;
    void HandleKey(const SDL_Event& event) const;

    Vec2 FromPoints(int x, int y) const;
    Vec2 FromShares(Vec2 shareOfWindow) const;

    const GlWindow& window;
    bool passesKeys;
};

}
