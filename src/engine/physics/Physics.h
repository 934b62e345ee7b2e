#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

class BoxCollider;

// A collider's layer is that of its node, or else the node's tag. Layers ignore each other, and themselves, at no cost
// until they are told to meet.
class Physics {
public:
    // Both sides hear of a contact. The seekers search and the targets are indexed, so the swift should be the seekers,
    // and so must bodies that the other layer is to hold.
    static void LetMeet(std::string_view seekers, std::string_view targets);

    // The frontmost collider of any layer at a point of the world, if there is one.
    static BoxCollider* ColliderAt(Vec2 point);
};

}
