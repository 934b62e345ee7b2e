#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace engine {

// The part of a step, from 0 to 1, during which two boxes overlap.
struct Overlap {
    float begin = 0;
    float end = 1;
};

// A collider's box as it lies in the world: its centre, and the way from there to the middle of two of its sides.
struct Box {
    Vec2 centre{0};
    Vec2 right{0};
    Vec2 up{0};

    static Box From(const Pose& pose, Vec2 size, Vec2 offset)
    {
        return {pose.Apply(offset), pose.right * (size.x / 2), pose.up * (size.y / 2)};
    }

    // Half the size of the upright box around it.
    Vec2 Reach() const { return {std::abs(right.x) + std::abs(up.x), std::abs(right.y) + std::abs(up.y)}; }

    Vec2 ClosestPoint(Vec2 point) const;

    // When this box, which has come here by `travel`, was within `margin` of the other.
    std::optional<Overlap> Sweep(Vec2 travel, const Box& other, float margin) const;
};

// What stands in a mover's way, upright and grown by the mover's own reach, so that the mover counts as a point.
struct Wall {
    Vec2 centre{0};
    Vec2 reach{0};
    Vec2 travel{0};
    int thinAxis = 0;
};

// Where a point ends that makes for `goal`. It slides along the walls that it meets, and stays just clear of them.
Vec2 MoveAmong(std::span<const Wall> walls, Vec2 start, Vec2 goal);

// The gap that a wall leaves to whatever it holds. At twice this, solid boxes count as touching.
inline constexpr float WallClearance = 0.005f;

}
