#pragma once

#include "engine/core/Math.h"

namespace engine {

// A component derives from this as well to hear of the pointer, for as long as it is running. Enter and exit reach
// every handler from the graphic under the pointer upward. A press goes to the nearest node that has a handler.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    // Wherever the pointer is by then; also when a drag takes the press over.
    virtual void OnPointerUp() {}
    // After the up, if the pointer is still on what it pressed.
    virtual void OnPointerClick() {}
};

// The same for what scrolls. The nearest one takes a press over once it has moved. Positions are the screen's.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    // The pointer went down on it, and may or may not go on to drag.
    virtual void OnGrab() {}
    virtual void OnDrag(Vec2 from, Vec2 to) = 0;
    // Follows every grab.
    virtual void OnLetGo() {}
    // Positive when the wheel turns away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

}
