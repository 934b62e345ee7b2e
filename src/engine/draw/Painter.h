#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Material.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class Sprite;

// How a picture is laid on.
struct Brush {
    Color color;
    MaterialProperties material;
    bool additive = false;
};

// Counter-clockwise from the bottom left. A triangle repeats its last corner.
using Corners = std::array<Vec2, 4>;

// One recorded piece of a picture. With neither a sprite nor a glyph it is a patch of plain colour.
struct Quad {
    const Sprite* sprite = nullptr;
    char32_t glyph = 0;
    float glyphSwell = 0; // How far the letter is grown beyond its edge, as a share of the font size.
    float scale = 1;      // Screen units to one unit of the sprite, or to the glyph's font size.
    Corners corners{};    // In screen units.
    Corners shares{};     // Where each corner lies in the picture: 0 to 1, from its bottom left.
    Brush brush;
};

// Records what a frame shows, back to front, and knows nothing of the graphics card. Each call takes the pose of the
// space that it draws in. What cannot be seen is dropped here, so callers need not check.
class Painter {
public:
    static constexpr Rect Whole{Vec2(0), Vec2(1)};

    // Starts with an empty screen.
    Painter();
    void Clear();

    // Takes poses to the screen: the camera's view for the world, none for the interface.
    void SetView(const Pose& toScreen) { view = toScreen; }

    // An upright rectangle of the screen, narrowed by those pushed before it.
    void PushClip(const Rect& screenRect);
    void PopClip();

    // At its own size in screen units, with its pivot at the origin.
    void DrawSprite(const Sprite& sprite, const Pose& pose, const Brush& brush);

    // A part of the picture, stretched over the rectangle.
    void DrawStretched(const Sprite& sprite, const Pose& pose, const Rect& rect, const Brush& brush,
                       const Rect& part = Whole);

    // The borders keep their size, times `borderScale`, while there is room. Only the share `shown` of the rectangle
    // is drawn, as in a bar that fills.
    void DrawSliced(const Sprite& sprite, const Pose& pose, const Rect& rect, const Brush& brush,
                    const Rect& shown = Whole, float borderScale = 1);

    // Repeated sideways at its own width from the left edge, and stretched to the rectangle's height.
    void DrawTiled(const Sprite& sprite, const Pose& pose, const Rect& rect, const Brush& brush,
                   const Rect& part = Whole);

    // Any convex piece. Without a sprite it is plain colour.
    void DrawQuad(const Sprite* sprite, const Pose& pose, const Corners& corners, const Corners& shares,
                  const Brush& brush);

    void FillRect(const Pose& pose, const Rect& rect, const Brush& brush);

    // The origin of the pose is the pen on the baseline, and its unit is the font size.
    void DrawGlyph(char32_t glyph, float swell, const Pose& pose, const Brush& brush);

    std::span<const Quad> Quads() const { return quads; }

private:
    void Record(Quad quad, const Pose& pose);
    void RecordClipped(const Quad& quad);

    Pose view;
    std::vector<Rect> clips;
    std::vector<Quad> quads;
};

}
