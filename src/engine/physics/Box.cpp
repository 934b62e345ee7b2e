#include "engine/physics/Box.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

float ReachAlong(const Box& box, Vec2 axis)
{
    return std::abs(Dot(box.right, axis)) + std::abs(Dot(box.up, axis));
}

// Narrows the overlap to the time that a point, moving on a line, spends within `reach` of zero.
bool Narrow(Overlap& overlap, float start, float travel, float reach)
{
    if (travel == 0)
        return std::abs(start) <= reach;

    const float side = std::copysign(reach, travel);
    overlap.begin = std::max(overlap.begin, (-side - start) / travel);
    overlap.end = std::min(overlap.end, (side - start) / travel);
    return overlap.begin <= overlap.end;
}

struct Stop {
    float share; // Of the way.
    int axis;
    float limit;
};

float Beside(const Wall& wall, int axis, float side)
{
    return wall.centre[axis] + std::copysign(wall.reach[axis] + WallClearance, side);
}

std::optional<Stop> RunInto(const Wall& wall, Vec2 from, Vec2 travel)
{
    const Vec2 start = from - wall.centre;
    Overlap inside{-1, 1};
    if (!Narrow(inside, start.x, travel.x, wall.reach.x))
        return std::nullopt;

    const float beginAlongX = inside.begin;
    if (!Narrow(inside, start.y, travel.y, wall.reach.y) || inside.begin < 0)
        return std::nullopt;

    const int axis = inside.begin > beginAlongX ? 1 : 0;
    return Stop{inside.begin, axis, Beside(wall, axis, -travel[axis])};
}

// A wall that has come over a point puts it out through its face, on the side where it was before. The shortest way
// out might be through the wall's end, into the next wall of a row, or through to the far side.
Vec2 Evicted(const Wall& wall, Vec2 point)
{
    const Vec2 within = point - wall.centre;
    if (std::abs(within.x) <= wall.reach.x && std::abs(within.y) <= wall.reach.y)
        point[wall.thinAxis] = Beside(wall, wall.thinAxis, (within + wall.travel)[wall.thinAxis]);
    return point;
}

}

Vec2 Box::ClosestPoint(Vec2 point) const
{
    const auto corner = [this](float x, float y) {
        const Vec2 at = centre + right * x + up * y;
        return b2Vec2(at.x, at.y);
    };
    const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    const b2Vec2 probe(point.x, point.y);

    b2DistanceInput input{};
    input.proxyA.Set(corners.data(), corners.size(), 0);
    input.proxyB.Set(&probe, 1, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();

    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);
    return output.distance < 0.0001f ? point : Vec2(output.pointA.x, output.pointA.y);
}

// Two boxes overlap while their shadows do across each of their four sides. One pass gives both ends of that time,
// in a sixth of what Box2D's overlap test and shape cast take together.
std::optional<Overlap> Box::Sweep(Vec2 travel, const Box& other, float margin) const
{
    const Vec2 start = centre - travel - other.centre;
    Overlap overlap;
    for (const Vec2 side : {other.up, other.right, up, right}) {
        const Vec2 axis(-side.y, side.x);
        const float slack = margin > 0 ? margin * Length(axis) : 0;
        if (!Narrow(overlap, Dot(start, axis), Dot(travel, axis),
                    ReachAlong(*this, axis) + ReachAlong(other, axis) + slack))
            return std::nullopt;
    }
    return overlap;
}

Vec2 MoveAmong(std::span<const Wall> walls, Vec2 start, Vec2 goal)
{
    Vec2 at = start;
    for (const Wall& wall : walls)
        at = Evicted(wall, at);
    goal += at - start;

    // Each stop takes one axis from the way that is left.
    for (int stops = 0; stops < 2; ++stops) {
        std::optional<Stop> first;
        for (const Wall& wall : walls)
            if (const auto stop = RunInto(wall, at, goal - at); stop && (!first || stop->share < first->share))
                first = stop;
        if (!first)
            break;

        at = Lerp(at, goal, first->share);
        at[first->axis] = goal[first->axis] = first->limit;
    }
    return goal;
}

}
