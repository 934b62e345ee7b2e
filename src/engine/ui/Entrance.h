#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A branch that appears whole or not at all, such as a dialog. Until every picture that it shows can be drawn in one
// frame it is not drawn, its tweens stand still, and it takes the taps that reach it without passing them on; its
// opening motion starts with the frame that shows it. With no renderer, nothing is ever held.
//
//   Entrance: {}
class Entrance final : public Component {
public:
    // Whether the branch waits for its pictures.
    bool IsHeld() const;

    // Asked as the branch is about to be drawn: true once it may be, from then on until the branch is shown anew.
    bool Reveal();

    // Whether any branch waits, and whether the object is a node or a component of one that does.
    static bool AnyHeld();
    static bool Holds(const Object& object);

    // The outermost waiting branch that the node lies in, if any.
    static Node* HoldingNode(Node& node);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool revealed = false;
};

}
