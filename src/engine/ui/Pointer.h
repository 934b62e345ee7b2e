#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Node;

// Turns the input's pointer into events for the interface, before the frame's updates: exit, enter, drag, down, up,
// click. A finger that lifts leaves only in the next frame, so its release still finds it on the object.
class Pointer {
public:
    // How far a press moves before a scroll view takes it over.
    static constexpr float DragThreshold = 20;

    // The node of the topmost graphic that takes taps at this point of the screen.
    static Node* HitAt(Vec2 point);

    // The node whose handlers a press there would go to.
    static Node* ReceiverAt(Vec2 point);

    // The frame's step.
    void Step();

private:
    void Enter(Node* hit);
    void Exit(const Node* hit);
    void Down(Node* hit, Vec2 point);
    void Drag(Vec2 point);
    void Up(Node* hit);

    std::vector<Ref<Node>> entered;
    Ref<Node> pressed;
    Ref<Node> grabbed;
    Vec2 dragPoint{0};
    bool isDragging = false;
};

}
