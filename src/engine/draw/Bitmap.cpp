/*
 * Keeps RGBA pictures as one block of rows and moves them to and from PNG through SDL surfaces.
 * Cropping and halving build a new bitmap and leave the source alone, while premultiplying and
 * flipping rewrite the pixels in place.
 */
#include "engine/draw/Bitmap.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/draw/Surface.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

Bitmap::Bitmap(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill)
{
}

Bitmap Bitmap::FromPng(std::string_view png)
{
    // The stream reads the caller's bytes where they lie, and the 1 has SDL_image close it whether
    // or not decoding succeeds.
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"));
    if (!decoded)
        throw FatalError("One of the game's pictures is damaged: {}", SDL_GetError());
    return ToBitmap(*decoded);
}

void Bitmap::SavePng(const std::string& path) const
{
    const Surface surface = ViewAsSurface(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error("Cannot write {}: {}", path, SDL_GetError());
}

Bitmap Bitmap::Cropped(int left, int top, int columns, int rows) const
{
    Bitmap part(columns, rows);
    for (int y = 0; y < rows; ++y) {
        // Row and column are clamped separately, so corners repeat too. With left = -2, x = 0, 1
        // and 2 all read column 0.
        const Pixel* from = &At(0, std::clamp(top + y, 0, height - 1));
        Pixel* to = &part.At(0, y);
        for (int x = 0; x < columns; ++x)
            to[x] = from[std::clamp(left + x, 0, width - 1)];
    }
    return part;
}

Bitmap Bitmap::Cropped(const Rect& uv) const
{
    const auto pixelsIn = [](float share, int side) {
        return static_cast<int>(std::lround(share * static_cast<float>(side)));
    };
    // Corner and size are rounded on their own, and a sliver that rounds to 0 still yields one
    // pixel.
    return Cropped(pixelsIn(uv.min.x, width), pixelsIn(uv.min.y, height), std::max(pixelsIn(uv.Size().x, width), 1),
                   std::max(pixelsIn(uv.Size().y, height), 1));
}

Bitmap Bitmap::Halved() const
{
    // A width of 5 gives 3 columns. The last has left = 4 and right = min(5, 4) = 4, so the edge
    // pixel counts twice instead of being read past the end.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                const int sum =
                    upper[left].*channel + upper[right].*channel + lower[left].*channel + lower[right].*channel;
                // Adding 2 rounds to the nearest: a sum of 6 gives 2, not 1. The largest sum,
                // 1020, still gives 255.
                return static_cast<std::uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::Premultiply()
{
    for (Pixel& pixel : pixels) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 is (384 + 127) / 255 = 2. A second call
        // would fade the colours again.
        const auto faded = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        if (pixel.a != 255)
            pixel = {faded(pixel.r), faded(pixel.g), faded(pixel.b), pixel.a};
    }
}

void Bitmap::FlipVertically()
{
    // Stopping at half the height keeps rows from being swapped back; an odd middle row stays put.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

bool Bitmap::IsOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}
