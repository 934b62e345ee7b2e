#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Premultiplied pixels with alpha in the top byte, from the top row down.
struct Bitmap {
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(Index(0, rows)) {}

    engine::Vec2 Size() const { return {width, height}; }

    // The smallest rectangle that holds every pixel that is not clear.
    std::optional<engine::Rect> Ink() const;

    // Copies the source to that corner, and repeats its outermost pixels for `rim` more on every side.
    void Paste(const Bitmap& source, int left, int top, int rim = 0);

    std::string ToPng();

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

}
