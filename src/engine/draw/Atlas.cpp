#include "engine/draw/Atlas.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Error.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

constexpr int SharedWidth = 2048;
constexpr int SharedHeight = 4096;
constexpr std::size_t BackdropPixels = 400'000;
constexpr std::size_t KeptSheetPixels = 3'000'000;

// Below this, a picture brings its smaller copies along, so that it can shrink without its sheet.
constexpr std::size_t SmallPicturePixels = BackdropPixels / 4;

// How many frames something unused is kept.
constexpr int SheetPatience = 120;
constexpr int BackdropPatience = 3600;

// What a frame may spend on pictures that are not yet drawn.
constexpr std::chrono::microseconds PreparingBudget{3000};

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

template <int MaxHalvings>
int HalvingsFor(const Sprite& sprite, float pixelsPerUnit)
{
    int halvings = 0;
    for (float scale = pixelsPerUnit / PixelsPerUnitOf(sprite); scale < SmallestScale && halvings < MaxHalvings;
         scale *= 2)
        ++halvings;
    return halvings;
}

Atlas::Place PlaceOn(const GlTexture& texture, Vec2 textureSize, Vec2 topLeft, Vec2 extent)
{
    return {texture.Id(), (topLeft + Vec2(0, extent.y)) / textureSize, Vec2(extent.x, -extent.y) / textureSize};
}

std::size_t PixelsOf(const Texture& texture)
{
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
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

void Atlas::Request(const Quad& quad, float pixelsPerUnit)
{
    if (!quad.sprite)
        return;
    const Resident& resident = ResidentOf(*quad.sprite);
    if (!resident.copies[HalvingsFor<MaxHalvings>(*quad.sprite, quad.scale * pixelsPerUnit)].place)
        SheetOf(quad.sprite->texture);
}

void Atlas::Prepare(const Sprite& sprite, float magnification)
{
    wishes.push_back({&sprite, magnification});
}

void Atlas::Prepare(char32_t glyph)
{
    if (!glyphs.contains(glyph))
        glyphWishes.push_back(glyph);
}

void Atlas::EndFrame(float pixelsPerUnit)
{
    for (SheetDecoder::Decoded& decoded : decoder.TakeFinished())
        Receive(std::move(decoded));
    GrantWishes(pixelsPerUnit);

    if (++frame % SheetPatience != 0)
        return;

    std::erase_if(sheets, [&](const Sheet& sheet) { return sheet.pixels && frame - sheet.lastUse > SheetPatience; });
    std::erase_if(sprites, [](const auto& entry) { return !entry.second.life.Alive(); });
    for (auto& [sprite, resident] : sprites)
        for (Copy& copy : resident.copies)
            if (copy.own && frame - resident.lastUse > BackdropPatience)
                copy = {};
}

Atlas::Resident& Atlas::ResidentOf(const Sprite& sprite)
{
    // An unloaded sprite may have left its address to this one.
    Resident& resident = sprites[&sprite];
    if (!resident.life.Alive())
        resident = {sprite.Life()};
    return resident;
}

std::optional<Atlas::Place> Atlas::FindSprite(const Sprite& sprite, float pixelsPerUnit)
{
    Resident& resident = ResidentOf(sprite);
    resident.lastUse = frame;

    const int halvings = HalvingsFor<MaxHalvings>(sprite, pixelsPerUnit);
    if (const Copy& copy = resident.copies[halvings]; copy.place)
        return copy.place;

    if (const Bitmap* sheet = Pixels(sprite.texture, patient)) {
        if (!Fill(resident, sprite, *sheet, halvings))
            return std::nullopt;
        return resident.copies[halvings].place;
    }

    // Another size looks nearly the same for the few frames until the sheet is ready.
    if (const Copy* other = Nearest(resident, halvings))
        return other->place;
    return Place();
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

const Atlas::Copy* Atlas::Nearest(const Resident& resident, int halvings)
{
    for (int step = 1; step <= MaxHalvings; ++step)
        for (const int other : {halvings + step, halvings - step})
            if (other >= 0 && other <= MaxHalvings && resident.copies[other].place)
                return &resident.copies[other];
    return nullptr;
}

// Uploads the copy with that many halvings, and the smaller ones of a small picture. False when the shared texture
// is full.
bool Atlas::Fill(Resident& resident, const Sprite& sprite, const Bitmap& sheet, int halvings)
{
    Bitmap picture = sheet.Cropped(sprite.uv);
    Vec2 extent(picture.width, picture.height);
    for (int i = 0; i <= MaxHalvings; ++i, extent /= 2) {
        if (i > 0)
            picture = picture.Halved();
        if (i < halvings || resident.copies[i].place)
            continue;
        if (i > halvings && picture.pixels.size() * 4 > SmallPicturePixels)
            continue;

        resident.copies[i] = Upload(picture, extent);
        if (!resident.copies[i].place)
            return i != halvings;
    }
    return true;
}

Atlas::Copy Atlas::Upload(const Bitmap& picture, Vec2 extent)
{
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

Atlas::Sheet& Atlas::SheetOf(const Ref<Texture>& texture)
{
    auto sheet = std::ranges::find(sheets, texture, &Sheet::texture);
    if (sheet == sheets.end()) {
        MakeRoomForSheet();
        sheet = sheets.insert(sheets.end(), {.texture = texture, .png = texture->png, .size = PixelsOf(*texture)});
        decoder.Request(sheet->png);
    }
    sheet->lastUse = frame;
    return *sheet;
}

// The decoded sheet, or null while it is being decoded.
const Bitmap* Atlas::Pixels(const Ref<Texture>& texture, bool mayWait)
{
    Sheet& sheet = SheetOf(texture);
    if (!sheet.pixels && sheet.fault.empty() && mayWait)
        Receive(decoder.Await(sheet.png));
    if (!sheet.fault.empty())
        throw FatalError("One of the game's pictures is damaged: {}", sheet.fault);
    return sheet.pixels ? &*sheet.pixels : nullptr;
}

void Atlas::Receive(SheetDecoder::Decoded decoded)
{
    const auto sheet = std::ranges::find(sheets, decoded.png, &Sheet::png);
    if (sheet == sheets.end())
        return;
    sheet->fault = std::move(decoded.fault);
    if (sheet->fault.empty())
        sheet->pixels = std::move(decoded.pixels);
}

// Drops the longest unused, but none of this frame's, which might be decoded over and over, and none that is still
// being decoded.
void Atlas::MakeRoomForSheet()
{
    std::ranges::sort(sheets, std::greater(), &Sheet::lastUse);
    std::size_t pixels = 0;
    std::erase_if(sheets, [&](const Sheet& sheet) {
        pixels += sheet.size;
        return pixels > KeptSheetPixels && sheet.lastUse != frame && sheet.pixels;
    });
}

// Whether the sheet is at hand, or can be decoded while the sheets of this frame and those on their way stay within
// what is kept. Wishes take their sheets a few at a time, which keeps the memory of a long list in bounds.
bool Atlas::HasRoomFor(const Ref<Texture>& texture) const
{
    std::size_t busy = 0;
    for (const Sheet& sheet : sheets) {
        if (sheet.texture == texture)
            return true;
        if (sheet.lastUse == frame || !sheet.pixels)
            busy += sheet.size;
    }
    return busy == 0 || busy + PixelsOf(*texture) <= KeptSheetPixels;
}

// In the order asked, so that what was foreseen first is ready first. A wish whose sheet is on its way waits.
void Atlas::GrantWishes(float pixelsPerUnit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + PreparingBudget;

    std::erase_if(glyphWishes, [&](char32_t glyph) { return Clock::now() < end && FindGlyph(glyph); });
    std::erase_if(wishes, [&](const Wish& wish) {
        if (!wish.sprite)
            return true;
        if (Clock::now() >= end)
            return false;

        Resident& resident = ResidentOf(*wish.sprite);
        const int halvings = HalvingsFor<MaxHalvings>(*wish.sprite, wish.magnification * pixelsPerUnit);
        if (resident.copies[halvings].place)
            return true;
        if (!HasRoomFor(wish.sprite->texture))
            return false;
        const Bitmap* sheet = Pixels(wish.sprite->texture, false);
        if (!sheet)
            return false;
        Fill(resident, *wish.sprite, *sheet, halvings);
        return true;
    });
}

}
