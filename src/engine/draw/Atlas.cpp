#include "engine/draw/Atlas.h"

#include "engine/assets/Sprite.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int SharedWidth = 2048;
constexpr int SharedHeight = 4096;
constexpr std::size_t BackdropPixels = 400'000;
constexpr std::size_t KeptSheetPixels = 3'000'000;

// How many frames something unused is kept.
constexpr int SheetPatience = 120;
constexpr int BackdropPatience = 3600;

// Pixels of the window to one of the picture, below which filtering would begin to skip some.
constexpr float SmallestScale = 0.42f;

int WithinCardLimit(int side)
{
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return std::min(side, limit);
}

float PixelsPerUnitOf(const Sprite& sprite)
{
    return sprite.uv.Size().x * static_cast<float>(sprite.texture->width) / sprite.size.x;
}

Atlas::Place PlaceOn(const GlTexture& texture, Vec2 textureSize, Vec2 topLeft, Vec2 extent)
{
    return {texture.Id(), (topLeft + Vec2(0, extent.y)) / textureSize, Vec2(extent.x, -extent.y) / textureSize};
}

}

Atlas::Atlas()
    : width(WithinCardLimit(SharedWidth)), height(WithinCardLimit(SharedHeight)), shared(width, height),
      packer(width, height)
{
    Clear();
}

std::optional<Atlas::Place> Atlas::Find(const Quad& quad, float pixelsPerUnit)
{
    if (quad.sprite)
        return FindSprite(*quad.sprite, quad.scale * pixelsPerUnit);
    return quad.glyph ? FindGlyph(quad.glyph) : white;
}

void Atlas::Clear()
{
    for (auto& [sprite, resident] : sprites)
        for (Copy& copy : resident.copies)
            if (!copy.own)
                copy.place.reset();
    glyphs.clear();
    packer.Clear();
    white = Share(Bitmap(1, 1, {255, 255, 255, 255}), Vec2(1)).value_or(Place());
}

void Atlas::EndFrame()
{
    if (++frame % SheetPatience != 0)
        return;

    std::erase_if(sheets, [&](const Sheet& sheet) { return frame - sheet.lastUse > SheetPatience; });
    std::erase_if(sprites, [](const auto& entry) { return !entry.second.life.Alive(); });
    for (auto& [sprite, resident] : sprites)
        for (Copy& copy : resident.copies)
            if (copy.own && frame - resident.lastUse > BackdropPatience)
                copy = {};
}

std::optional<Atlas::Place> Atlas::FindSprite(const Sprite& sprite, float pixelsPerUnit)
{
    // An unloaded sprite may have left its address to this one.
    Resident& resident = sprites[&sprite];
    if (!resident.life.Alive())
        resident = {sprite.Life()};
    resident.lastUse = frame;

    int halvings = 0;
    float scale = pixelsPerUnit / PixelsPerUnitOf(sprite);
    for (; scale < SmallestScale && halvings < MaxHalvings; scale *= 2)
        ++halvings;

    Copy& copy = resident.copies[halvings];
    if (!copy.place)
        copy = Upload(sprite, halvings);
    return copy.place;
}

std::optional<Atlas::Place> Atlas::FindGlyph(char32_t code)
{
    if (const auto known = glyphs.find(code); known != glyphs.end())
        return known->second;

    const Bitmap picture = Fonts::Current().Picture(code);
    const std::optional<Place> place = Share(picture, Vec2(picture.width, picture.height));
    if (place)
        glyphs.emplace(code, *place);
    return place;
}

Atlas::Copy Atlas::Upload(const Sprite& sprite, int halvings)
{
    Bitmap picture = Decoded(sprite.texture).Cropped(sprite.uv);
    picture.Premultiply();

    Vec2 extent(picture.width, picture.height);
    for (int i = 0; i < halvings; ++i, extent /= 2)
        picture = picture.Halved();
    if (picture.pixels.size() < BackdropPixels && std::max(picture.width, picture.height) < width - 2)
        return {Share(picture, extent)};

    auto own = std::make_unique<GlTexture>(picture.width, picture.height);
    own->Write(picture, 0, 0);
    Place place = PlaceOn(*own, Vec2(picture.width, picture.height), Vec2(0), extent);
    place.opaque = picture.IsOpaque();
    return {place, std::move(own)};
}

// A rim of its own edge keeps the neighbours out of a filtered picture.
std::optional<Atlas::Place> Atlas::Share(const Bitmap& picture, Vec2 extent)
{
    const std::optional<ShelfPacker::Spot> spot = packer.Take(picture.width + 2, picture.height + 2);
    if (!spot)
        return std::nullopt;
    shared.Write(picture.Cropped(-1, -1, picture.width + 2, picture.height + 2), spot->left, spot->top);
    return PlaceOn(shared, Vec2(width, height), Vec2(spot->left + 1, spot->top + 1), extent);
}

// Drops the longest unused, but none of this frame's, which might be decoded over and over.
void Atlas::MakeRoomForSheet()
{
    std::ranges::sort(sheets, std::greater(), &Sheet::lastUse);
    std::size_t pixels = 0;
    std::erase_if(sheets, [&](const Sheet& sheet) {
        pixels += sheet.pixels.pixels.size();
        return pixels > KeptSheetPixels && sheet.lastUse != frame;
    });
}

const Bitmap& Atlas::Decoded(Ref<Texture> texture)
{
    auto sheet = std::ranges::find(sheets, texture, &Sheet::texture);
    if (sheet == sheets.end()) {
        MakeRoomForSheet();
        sheet = sheets.insert(sheets.end(), {texture, Bitmap::FromPng(*texture->png)});
    }
    sheet->lastUse = frame;
    return sheet->pixels;
}

}
