#pragma once

#include "content/Bitmap.h"
#include "content/Sheet.h"

#include <memory>

namespace content {

// A sprite in pixels.
struct Picture {
    Bitmap bitmap;
    engine::Rect box; // What the pixels cover: screen units around the pivot, with y down.
};

// Draws the sprites of one sheet, each by itself.
class Rasteriser {
public:
    explicit Rasteriser(const Sheet& source);
    ~Rasteriser();

    Picture Draw(const SpriteDrawing& sprite) const;

    // Centred and fitted into a square.
    Picture DrawPortrait(const SpriteDrawing& sprite) const;

private:
    struct Drawing;

    Bitmap Render(const SpriteDrawing& sprite, const engine::Rect& box, engine::Vec2 pixels) const;
    engine::Rect InkOf(const SpriteDrawing& sprite) const;
    void RequireInside(const SpriteDrawing& sprite, const engine::Rect& box) const;

    const Sheet& sheet;
    std::unique_ptr<Drawing> drawing;
};

}
