/*
 * Turns drawing calls into a flat list of quads in screen units, kept in the order of the calls.
 * Sprites, stretched, sliced and tiled pictures and plain rectangles come down to DrawQuad, while
 * glyphs build their own quad. Both routes end in Record, which applies the pose and the view,
 * drops what is transparent or outside the clip, and sets the scale. A quad that crosses a pushed
 * clip is cut into smaller ones by RecordClipped. The view and the clip stack affect only what is
 * recorded after they are set, and Clear resets both.
 */
#include "engine/draw/Painter.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Screen.h"
#include "engine/draw/Fonts.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

Corners CornersOf(const Rect& rect)
{
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

Rect Around(const Corners& corners)
{
    Rect box{corners[0], corners[0]};
    for (const Vec2 corner : corners)
        box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    return box;
}

// Rectangles that do not meet give a minimum beyond the maximum, which HasArea rejects.
// Overlapping such a result again keeps it empty, so a clip pushed inside an empty one shows
// nothing.
Rect Overlap(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect)
{
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

Rect PartOf(const Rect& whole, const Rect& shares)
{
    return {whole.min + whole.Size() * shares.min, whole.min + whole.Size() * shares.max};
}

// The inverse of PartOf. It divides by the size of the whole, so that must not be zero: DrawSliced
// and DrawTiled first check that the visible part has area, which it cannot have unless the whole
// does.
Rect SharesOf(const Rect& whole, const Rect& part)
{
    return {(part.min - whole.min) / whole.Size(), (part.max - whole.min) / whole.Size()};
}

// How much a quad magnifies its sprite, in the direction in which it does so most.
float Magnification(const Quad& quad)
{
    float most = 0;
    // Corners 1 and 3 are the neighbours of corner 0, so these are the two sides that meet there.
    // A sprite of 100 by 50 drawn at 200 by 50 gives 2 and 1, and the result is 2.
    for (const std::size_t corner : {1, 3}) {
        const float inSprite = Length((quad.shares[corner] - quad.shares[0]) * quad.sprite->size);
        if (inSprite > 0)
            most = std::max(most, Length(quad.corners[corner] - quad.corners[0]) / inSprite);
    }
    return most;
}

// What is left of a quad while it is being cut to a rectangle. Each of the four cuts may add one point.
struct Polygon {
    struct Point {
        Vec2 position;
        Vec2 share;
    };

    // Four corners and one more point for each of four cuts make eight.
    std::array<Point, 8> points{};
    std::size_t count = 0;

    void Add(Point point)
    {
        if (count < points.size())
            points[count++] = point;
    }

    // Keeps the side of the line that the sign points to.
    Polygon Cut(int axis, float line, float sign) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < count; ++i) {
            const Point& from = points[i];
            const Point& to = points[(i + 1) % count];
            const float fromDepth = (from.position[axis] - line) * sign;
            const float toDepth = (to.position[axis] - line) * sign;
            if (fromDepth >= 0)
                kept.Add(from);
            // A point exactly on the line has depth 0 and was kept above. The product is then 0
            // too, so it is not added a second time as a crossing.
            if (fromDepth * toDepth < 0) {
                // With depths of 3 and -1 this is 3 / 4, so the new point lies three quarters of
                // the way along the edge. The share is interpolated alike, which keeps the picture
                // in place under the cut.
                const float crossing = fromDepth / (fromDepth - toDepth);
                kept.Add({Lerp(from.position, to.position, crossing), Lerp(from.share, to.share, crossing)});
            }
        }
        return kept;
    }
};

}

Painter::Painter()
{
    Clear();
}

void Painter::Clear()
{
    view = {};
    // The whole screen is the bottom entry, and PopClip never removes it, so clips.back() is
    // always valid.
    clips.assign(1, {Vec2(0), {Screen::Width, Screen::Height()}});
    quads.clear();
}

void Painter::PushClip(const Rect& screenRect)
{
    clips.push_back(Overlap(clips.back(), screenRect));
}

void Painter::PopClip()
{
    if (clips.size() > 1)
        clips.pop_back();
}

void Painter::DrawSprite(const Sprite& sprite, const Pose& pose, const Brush& brush)
{
    DrawStretched(sprite, pose, sprite.Bounds(), brush);
}

void Painter::DrawStretched(const Sprite& sprite, const Pose& pose, const Rect& rect, const Brush& brush,
                            const Rect& part)
{
    DrawQuad(&sprite, pose, CornersOf(rect), CornersOf(part), brush);
}

void Painter::DrawSliced(const Sprite& sprite, const Pose& pose, const Rect& rect, const Brush& brush,
                         const Rect& shown, float borderScale)
{
    const Vec2 low{sprite.slice.left, sprite.slice.bottom};
    const Vec2 high{sprite.slice.right, sprite.slice.top};
    // Shrinks the borders where both do not fit, for each axis on its own. Borders of 20 and 20 in
    // a width of 30 get 0.75 and become 15 each, which leaves the middle column without width, to
    // be skipped below. The 0.001 avoids a division by zero for a sprite without borders.
    const Vec2 fit = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, Vec2(0.001f)));
    const std::array lines{rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
    const std::array shares{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
    const Rect window = PartOf(rect, shown);

    const std::size_t first = quads.size();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            const Rect part{{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}};
            if (const Rect visible = Overlap(cell, window); HasArea(visible))
                DrawStretched(sprite, pose, visible, brush, PartOf(part, SharesOf(cell, visible)));
        }
    }

    // The stretched pieces come from the same copy as the corners: what they stretch is plain, and the picture needs
    // no larger copy for them.
    const auto pieces = std::span(quads).subspan(first);
    // Only the quads added since `first` belong to this call. There may be none, if all were
    // dropped, and the minimum of an empty range is undefined.
    if (!pieces.empty()) {
        const float corners = std::ranges::min(pieces, {}, &Quad::scale).scale;
        for (Quad& piece : pieces)
            piece.scale = corners;
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Pose& pose, const Rect& rect, const Brush& brush, const Rect& part)
{
    const float width = sprite.size.x;
    if (width <= 0)
        return;

    // Only the fraction of the offset matters. At 0.25 and a width of 100 the first tile starts 25
    // before the rectangle, and its visible part begins at share 0.25.
    const float start = rect.min.x - glm::fract(brush.material.offsetX) * width;
    // Each seam is computed from its index, so neighbouring tiles share exactly the same edge and
    // rounding errors do not add up.
    const auto seam = [&](int index) { return start + static_cast<float>(index) * width; };
    for (int index = 0; seam(index) < rect.max.x; ++index) {
        const Rect tile{{seam(index), rect.min.y}, {seam(index + 1), rect.max.y}};
        if (const Rect visible = Overlap(tile, rect); HasArea(visible))
            DrawStretched(sprite, pose, visible, brush, PartOf(part, SharesOf(tile, visible)));
    }
}

void Painter::DrawQuad(const Sprite* sprite, const Pose& pose, const Corners& corners, const Corners& shares,
                       const Brush& brush)
{
    Record({.sprite = sprite, .corners = corners, .shares = shares, .brush = brush}, pose);
}

void Painter::FillRect(const Pose& pose, const Rect& rect, const Brush& brush)
{
    DrawQuad(nullptr, pose, CornersOf(rect), CornersOf(Whole), brush);
}

void Painter::DrawGlyph(char32_t glyph, float swell, const Pose& pose, const Brush& brush)
{
    // Room for the soft edge of the smallest text. Any more would only be overdraw.
    constexpr float Fringe = 0.05f;

    const Glyph& shape = Fonts::Current().Find(glyph);
    if (!HasArea(shape.ink))
        return;

    const Rect inked = Overlap(shape.picture, {shape.ink.min - swell - Fringe, shape.ink.max + swell + Fringe});
    const Corners shares = CornersOf(SharesOf(shape.picture, inked));
    Record({.glyph = glyph, .glyphSwell = swell, .corners = CornersOf(inked), .shares = shares, .brush = brush}, pose);
}

void Painter::Record(Quad quad, const Pose& pose)
{
    const Pose toScreen = view * pose;
    for (Vec2& corner : quad.corners)
        corner = toScreen.Apply(corner);

    // The clip is tested against the upright box around the quad, so a rotated quad may pass
    // although nothing of it is visible. Cutting then leaves no piece.
    const Rect box = Around(quad.corners);
    const Rect visible = Overlap(box, clips.back());
    if (quad.brush.color.a <= 0 || !HasArea(visible))
        return;

    // Measured on the transformed corners and before any cutting, so that all pieces of a quad
    // carry the same scale.
    quad.scale = quad.sprite ? Magnification(quad) : Length(toScreen.up);

    // The edge of the screen cuts by itself.
    if (clips.size() == 1 || visible == box)
        quads.push_back(quad);
    else
        RecordClipped(quad);
}

// Cutting here rather than with the card's scissors keeps a scroll view inside the one batch.
void Painter::RecordClipped(const Quad& quad)
{
    Polygon polygon;
    for (std::size_t i = 0; i < quad.corners.size(); ++i)
        polygon.Add({quad.corners[i], quad.shares[i]});
    // Sign 1 keeps what lies above the minimum, and -1 what lies below the maximum.
    for (const int axis : {0, 1})
        polygon = polygon.Cut(axis, clips.back().min[axis], 1).Cut(axis, clips.back().max[axis], -1);

    // Each step covers two triangles of a fan around point 0. Five points give 0, 1, 2, 3 and then
    // 0, 3, 4, 4, where the repeated corner makes a triangle. Fewer than three points give
    // nothing.
    for (std::size_t next = 1; next + 1 < polygon.count; next += 2) {
        Quad& piece = quads.emplace_back(quad);
        const std::array fan{std::size_t{0}, next, next + 1, std::min(next + 2, polygon.count - 1)};
        for (std::size_t i = 0; i < fan.size(); ++i) {
            piece.corners[i] = polygon.points[fan[i]].position;
            piece.shares[i] = polygon.points[fan[i]].share;
        }
    }
}

}
