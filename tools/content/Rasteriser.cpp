#include "content/Rasteriser.h"

#include <glm/common.hpp>
#include <librsvg/rsvg.h>

#ifdef __SANITIZE_ADDRESS__
// The font system loads on a thread of its own, and keeps its settings for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace content {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float PortraitSize = 180;
constexpr float LongestSide = 4096;

// How far a shadow or a blur may reach beyond the shapes that the library measures.
constexpr float FilterReach = 32;

void ThrowIf(GError* error)
{
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw engine::Error(message);
}

}

struct Rasteriser::Drawing {
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

Rasteriser::Rasteriser(const Sheet& source) : sheet(source), drawing(std::make_unique<Drawing>())
{
    GError* error = nullptr;
    drawing->handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sheet.svg.data()), sheet.svg.size(), &error));
    ThrowIf(error);
}

Rasteriser::~Rasteriser() = default;

Picture Rasteriser::Draw(const SpriteDrawing& sprite) const
{
    Rect box = sprite.box ? *sprite.box : InkOf(sprite);
    RequireInside(sprite, box);

    // A clear pixel all round keeps the outline smooth when the sprite is turned.
    if (!sprite.box)
        box = {box.min - 1 / sprite.density, box.max + 1 / sprite.density};
    return {Render(sprite, box, box.Size() * sprite.density), box};
}

Picture Rasteriser::DrawPortrait(const SpriteDrawing& sprite) const
{
    const Rect ink = sprite.box ? *sprite.box : InkOf(sprite);
    const float reach = std::max(ink.Size().x, ink.Size().y) / 2 + 1;
    return {Render(sprite, {ink.Center() - reach, ink.Center() + reach}, Vec2(PortraitSize * sprite.density)),
            {Vec2(-PortraitSize / 2), Vec2(PortraitSize / 2)}};
}

Bitmap Rasteriser::Render(const SpriteDrawing& sprite, const Rect& box, Vec2 pixels) const
{
    pixels = glm::max(glm::round(pixels), Vec2(1));
    if (std::max(pixels.x, pixels.y) > LongestSide)
        sprite.place.Refuse(fmt::format("is larger than {} pixels", LongestSide));

    Bitmap bitmap(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4);
    cairo_t* canvas = cairo_create(surface);
    cairo_scale(canvas, double{pixels.x} / box.Size().x, double{pixels.y} / box.Size().y);
    cairo_translate(canvas, -sprite.pivot.x - box.min.x, -sprite.pivot.y - box.min.y);

    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, sheet.size.x, sheet.size.y};
    rsvg_handle_render_layer(drawing->handle.get(), canvas, ("#" + sprite.Id()).c_str(), &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowIf(error);
    return bitmap;
}

// The library's own measure knows nothing of clipping or filters, so it only says where to look.
Rect Rasteriser::InkOf(const SpriteDrawing& sprite) const
{
    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, sheet.size.x, sheet.size.y};
    RsvgRectangle shapes{};
    rsvg_handle_get_geometry_for_layer(drawing->handle.get(), ("#" + sprite.Id()).c_str(), &viewport, &shapes, nullptr,
                                       &error);
    ThrowIf(error);

    // Whole pixels from the pivot, so that the final picture falls on the same grid.
    const float density = sprite.density;
    const Vec2 corner = glm::floor((Vec2(shapes.x, shapes.y) - sprite.pivot - FilterReach) * density);
    const Vec2 pixels = glm::ceil((Vec2(shapes.width, shapes.height) + 2 * FilterReach) * density);
    const std::optional<Rect> ink = Render(sprite, {corner / density, (corner + pixels) / density}, pixels).Ink();
    if (!ink)
        sprite.place.Refuse("draws nothing");
    return {(corner + ink->min) / density, (corner + ink->max) / density};
}

void Rasteriser::RequireInside(const SpriteDrawing& sprite, const Rect& box) const
{
    const Rect page{Vec2(-1), sheet.size + 1.0f};
    if (!page.Contains(sprite.pivot + box.min) || !page.Contains(sprite.pivot + box.max))
        sprite.place.Refuse("reaches outside the sheet's viewBox");
}

}
