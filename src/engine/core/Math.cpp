/*
 * Turns floats into whole numbers and hex digits into colours, and carries points and rectangles
 * between the spaces of a pose.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

int Saturated(double whole)
{
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to int is undefined. A double holds both
    // limits exactly, so 1e12 gives 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}

int CeilToInt(float value)
{
    return Saturated(std::ceil(value));
}

int FloorToInt(float value)
{
    return Saturated(std::floor(value));
}

std::optional<Color> Color::FromHex(std::string_view hex)
{
    if (hex.starts_with('#'))
        hex.remove_prefix(1);

    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is no hex digit, so "12345g" does not reach the
    // end and is refused.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits mean an opaque colour: ff8000 becomes ff8000ff.
    if (hex.size() == 6)
        bits = bits << 8 | 0xff;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Pose Pose::From(Vec3 position, float degrees, Vec2 scale)
{
    const Vec2 axis = degrees == 0 ? Vec2(1, 0) : Rotated({1, 0}, degrees);
    return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, Vec2(position), position.z};
}

std::optional<Vec2> Pose::Unapply(Vec2 point) const
{
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-12f)
        return std::nullopt;

    const Vec2 away = point - origin;
    // Solves right * x + up * y = away by Cramer's rule. The division is why a near-zero area is
    // turned away above.
    return Vec2(away.x * up.y - away.y * up.x, right.x * away.y - right.y * away.x) / area;
}

Rect Pose::Bounds(const Rect& rect) const
{
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = rect.Size() * 0.5f;
    // Absolute values add up the farthest reach on each axis. A 4 by 2 rectangle has the half size
    // (2, 1), and turned by 90 degrees it reaches (1, 2).
    const Vec2 reach(std::abs(right.x * half.x) + std::abs(up.x * half.y),
                     std::abs(right.y * half.x) + std::abs(up.y * half.y));
    return {center - reach, center + reach};
}

}
