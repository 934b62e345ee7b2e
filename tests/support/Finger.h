#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// A path names its first node anywhere in the scene, and each further one anywhere below the last: "ShopPanel/Close".
// Only what is active and not about to be destroyed is found. FindNode may answer null; NodeAt throws.
engine::Node* FindNode(std::string_view path);
engine::Node& NodeAt(std::string_view path);

// What the first label at or below the node says.
std::string TextAt(std::string_view path);

// Plays as a player does: through the engine's input and its hit testing. An action on a node that is covered, hidden,
// disabled or off the screen throws an Error that says what is in the way. Each action steps the frames it needs.
class Finger {
public:
    virtual ~Finger() = default;

    virtual void Step(int frames = 1) = 0;

    // Two frames: down, up. A row that has scrolled out of view is first brought back.
    void Tap(engine::Node& target);
    void Tap(std::string_view path) { Tap(NodeAt(path)); }

    void Press(engine::Node& target);
    void Press(std::string_view path) { Press(NodeAt(path)); }
    void Release();

    // Only the start must be within reach. The drop is on the middle of `to`, whatever covers it.
    void Drag(engine::Node& from, const engine::Node& to);
    void Drag(std::string_view from, std::string_view to) { Drag(NodeAt(from), NodeAt(to)); }

    // Into the text field that was tapped last. '\b' is the backspace key and '\n' the return key.
    void Type(std::string_view text);

    // The same at points of the screen, whatever lies there. These never throw.
    void TapAt(engine::Vec2 point);
    void PressAt(engine::Vec2 point);
    void MoveTo(engine::Vec2 point);
    void DragAt(engine::Vec2 from, engine::Vec2 to, int frames = 6);
    void WheelAt(engine::Vec2 point, float notches);

    // Where a press would reach the node, if anywhere.
    static std::optional<engine::Vec2> TapPoint(const engine::Node& target);
    static bool CanTap(const engine::Node& target) { return TapPoint(target).has_value(); }
    static bool CanTap(std::string_view path);

    // The nodes of all controls within reach, in the order of the tree.
    static std::vector<engine::Node*> TappableControls();
};

}
