/*
 * Finds the painted bounds of a bitmap, copies one bitmap into another with a rim, and encodes a
 * bitmap as PNG through cairo. Rows follow one another without padding, on which both the copying
 * and the stride of width * 4 rely.
 */
#include "content/Bitmap.h"

#include "engine/core/Error.h"

#include <cairo.h>

#include <algorithm>

namespace content {

std::optional<engine::Rect> Bitmap::Ink() const
{
    // The bounds start inside out, so right stays 0 if no pixel is painted. Right and bottom are
    // exclusive: a lone pixel at (3, 5) gives (3, 5) to (4, 6).
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[Index(x, y)] == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > 0 ? std::optional(engine::Rect{{left, top}, {right, bottom}}) : std::nullopt;
}

// Nothing is checked here: the source must not be empty, and the target must have room for the rim
// too.
void Bitmap::Paste(const Bitmap& source, int left, int top, int rim)
{
    for (int y = -rim; y < source.height + rim; ++y) {
        // With a height of 6 and a rim of 2, y runs from -2 to 7, and the clamp repeats rows 0 and
        // 5 twice more.
        const std::uint32_t* from = &source.pixels[source.Index(0, std::clamp(y, 0, source.height - 1))];
        std::uint32_t* to = &pixels[Index(left - rim, top + y)];
        to = std::fill_n(to, rim, from[0]);
        to = std::copy_n(from, source.width, to);
        std::fill_n(to, rim, from[source.width - 1]);
    }
}

std::string Bitmap::ToPng()
{
    const auto append = [](void* png, const unsigned char* bytes, unsigned size) {
        static_cast<std::string*>(png)->append(bytes, bytes + size);
        return CAIRO_STATUS_SUCCESS;
    };

    std::string png;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    // Comes before the throw, so that the surface is released on failure too.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw engine::Error("the picture cannot be encoded: {}", cairo_status_to_string(status));
    return png;
}

}
