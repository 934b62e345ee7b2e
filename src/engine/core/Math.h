#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float Length(Vec3 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector v)
{
    const float length = Length(v);
    return length > 0.00001f ? v / length : Vector(0);
}

inline Vec2 Rotated(Vec2 v, float degrees)
{
    const float sine = std::sin(degrees * RadiansPerDegree);
    const float cosine = std::cos(degrees * RadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

template <class T>
T Lerp(const T& from, const T& to, float share)
{
    return from + (to - from) * share;
}

// Both stop at the ends of the 32-bit range.
int CeilToInt(float value);
int FloorToInt(float value);

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White;
    static const Color Red;

    // "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> FromHex(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};

inline Color Lerp(const Color& from, const Color& to, float share)
{
    return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share), Lerp(from.a, to.a, share)};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

// Where one space lies in another: its two axes, its origin and its depth.
struct Pose {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};
    float z = 0;

    static Pose From(Vec3 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }

    // The other way. A pose that is scaled to nothing has no such point.
    std::optional<Vec2> Unapply(Vec2 point) const;

    // The upright box around a rectangle of this space.
    Rect Bounds(const Rect& rect) const;

    Pose operator*(const Pose& child) const
    {
        return {right * child.right.x + up * child.right.y, right * child.up.x + up * child.up.y, Apply(child.origin),
                z + child.z};
    }
};

}
