/*
 * Keeps the pictures that quads need on the card and answers where they lie. Find looks for a copy
 * at the wanted size; failing that, it may crop and halve the decoded sheet and upload the result,
 * to the shared texture or to one of its own. Sheets and letters arrive from the decoder through
 * Receive, either awaited or collected in EndFrame, which then works on the wishes that Prepare
 * and AreReady left. The frame counter is the common clock: uses are stamped with it, and the
 * stamps decide what is dropped.
 */
#include "engine/draw/Atlas.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Error.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Painter.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int SharedWidth = 2048;
constexpr int SharedHeight = 4096;
constexpr std::size_t BackdropPixels = 400'000;

// Below this, a picture brings its smaller copies along, so that it can shrink without its sheet.
constexpr std::size_t SmallPicturePixels = BackdropPixels / 4;

// How many frames an unused sheet or backdrop is kept.
constexpr int SheetPatience = 120;
constexpr int BackdropPatience = 3600;

// Pixels of the window to one of the picture, below which a smaller copy is taken. Filtering skips nothing down to a
// half, and a little above one lets a window of half the screen's width draw from copies of its own size, which take
// a quarter of the room.
constexpr float SmallestScale = 0.55f;

int WithinCardLimit(int side)
{
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return std::min(side, limit);
}

float PixelsPerUnitOf(const Sprite& sprite)
{
    // The sprite's width in sheet pixels over its width in units: a quarter of a 1024-pixel sheet,
    // drawn as 128 units, gives 256 / 128 = 2.
    return sprite.uv.Size().x * static_cast<float>(sprite.texture->width) / sprite.size.x;
}

Atlas::Place PlaceOn(const GlTexture& texture, Vec2 textureSize, Vec2 topLeft, Vec2 extent)
{
    // Rows count from the top, so the bottom edge has the larger y and the extent runs upwards as
    // a negative number. A 100 by 50 picture at (1, 1) starts at y = 51 with a height of -50, both
    // divided by the texture's height.
    return {texture.Id(), (topLeft + Vec2(0, extent.y)) / textureSize, Vec2(extent.x, -extent.y) / textureSize};
}

}

std::size_t Atlas::PixelsOf(const Texture& texture)
{
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height);
}

Atlas::Atlas()
    : width(WithinCardLimit(SharedWidth)), height(WithinCardLimit(SharedHeight)), shared(width, height),
      packer(width, height)
{
    glGenFramebuffers(1, &readBuffer);
    Clear();
}

Atlas::~Atlas()
{
    glDeleteFramebuffers(1, &readBuffer);
}

void Atlas::BeginFrame(float pixelsPerUnit)
{
    framePixelsPerUnit = pixelsPerUnit;
    urgent.clear();
}

int Atlas::AwaitSheets(std::span<const Quad> quads, float pixelsPerUnit)
{
    // Holds textures and not Sheets, because SheetOf may sort or grow the vector and so spoil
    // references into it. By the first wait below, SheetOf has queued the decoding of all that are
    // missing.
    std::vector<Ref<Texture>> missing;
    std::u32string letters;
    for (const Quad& quad : quads) {
        if (quad.glyph && !glyphs.contains(quad.glyph) && letters.find(quad.glyph) == std::u32string::npos) {
            letters += quad.glyph;
            RequestLetter(quad.glyph);
        }
        if (!quad.sprite)
            continue;
        const Resident& resident = ResidentOf(*quad.sprite);
        const int halvings = HalvingsFor(*quad.sprite, quad.scale, pixelsPerUnit);
        if (resident.copies[halvings].place || Nearest(resident, halvings))
            continue;
        const Sheet& sheet = SheetOf(quad.sprite->texture);
        if (!sheet.pixels && std::ranges::find(missing, sheet.texture) == missing.end())
            missing.push_back(sheet.texture);
    }
    for (const Ref<Texture>& texture : missing)
        Pixels(texture, true);
    return static_cast<int>(missing.size() + letters.size());
}

std::optional<Atlas::Place> Atlas::Find(const Quad& quad, float pixelsPerUnit)
{
    if (quad.sprite)
        return FindSprite(*quad.sprite, quad.scale * pixelsPerUnit);
    if (quad.glyph)
        return FindGlyph(quad.glyph);
    white.lot.lastUse = frame;
    return white.place;
}

void Atlas::Clear()
{
    for (auto& [sprite, resident] : sprites)
        for (Copy& copy : resident.copies)
            if (!copy.own)
                copy.place.reset();
    // A letter's bitmap was given up when it was uploaded, so these letters must be drawn again
    // when next needed.
    glyphs.clear();
    packer.Clear();
    white.place = Share(Bitmap(1, 1, {255, 255, 255, 255}), Vec2(1), white.lot);
}

bool Atlas::AreReady(std::span<const Wish> pictures, std::u32string_view letters)
{
    const float pixelsPerUnit = framePixelsPerUnit;
    std::vector<Wish> missing;
    for (const Wish& wish : pictures) {
        if (!wish.sprite)
            continue;
        // The next larger size shrinks well enough for the frames until the very one comes.
        Resident& resident = ResidentOf(*wish.sprite);
        const int halvings = HalvingsFor(*wish.sprite, wish.magnification, pixelsPerUnit);
        Copy* copy = &resident.copies[halvings];
        if (!copy->place && halvings > 0)
            copy = &resident.copies[halvings - 1];
        if (copy->place)
            copy->lot.lastUse = resident.lastUse = frame;
        else
            missing.push_back(wish);
    }
    std::vector<char32_t> missingLetters;
    for (const char32_t letter : letters)
        if (const auto known = glyphs.find(letter); known != glyphs.end())
            known->second.lot.lastUse = frame;
        else
            missingLetters.push_back(letter);
    if (missing.empty() && missingLetters.empty())
        return true;

    if (!patient) {
        urgent.insert(urgent.end(), missing.begin(), missing.end());
        for (const char32_t letter : missingLetters) {
            RequestLetter(letter);
            urgent.push_back({.letter = letter});
        }
        return false;
    }
    for (const Wish& wish : missing)
        SheetOf(wish.sprite->texture);
    for (const Wish& wish : missing) {
        Resident& resident = ResidentOf(*wish.sprite);
        const int halvings = HalvingsFor(*wish.sprite, wish.magnification, pixelsPerUnit);
        // An earlier wish may have filled this size already. If the shared texture is full,
        // MakeRoom may drop what this frame has not used, and a second try follows, unless room
        // was already made in this frame.
        if (!resident.copies[halvings].place &&
            !Fill(resident, *wish.sprite, *Pixels(wish.sprite->texture, true), halvings))
            MakeRoom(frame) && Fill(resident, *wish.sprite, *Pixels(wish.sprite->texture, true), halvings);
    }
    for (const char32_t letter : missingLetters)
        RequestLetter(letter);
    for (const char32_t letter : missingLetters)
        FindGlyph(letter);
    return true;
}

void Atlas::Prepare(const Sprite& sprite, float magnification)
{
    wishes.push_back({&sprite, magnification});
}

void Atlas::Prepare(char32_t glyph)
{
    if (!glyphs.contains(glyph))
        wishes.push_back({.letter = glyph});
}

void Atlas::EndFrame(float pixelsPerUnit)
{
    // Finished work comes first, so that the wishes can use it at once. The counter goes up only
    // after them, so what they touch is stamped with the frame that is ending.
    for (SheetDecoder::Decoded& decoded : decoder.TakeFinished())
        Receive(std::move(decoded));
    GrantWishes(pixelsPerUnit);

    if (++frame % SheetPatience != 0)
        return;

    // This runs every 120 frames, so a sheet last used in frame 1 passes the check at 120, being
    // 119 frames old, and goes at 240. One still being decoded has no pixels and stays.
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
    // Replacing the whole entry also drops the copies of the old sprite, which would otherwise be
    // shown for the new one.
    if (!resident.life.Alive())
        resident = {sprite.Life()};
    return resident;
}

int Atlas::HalvingsFor(const Sprite& sprite, float magnification, float pixelsPerUnit) const
{
    int halvings = 0;
    // The scale is screen pixels to one picture pixel, and each halving doubles it: 0.2 becomes
    // 0.4 and then 0.8, which is no longer below 0.55, so the answer is 2.
    for (float scale = magnification * pixelsPerUnit / PixelsPerUnitOf(sprite);
         scale < SmallestScale && halvings < MaxHalvings; scale *= 2)
        ++halvings;
    return halvings;
}

std::optional<Atlas::Place> Atlas::FindSprite(const Sprite& sprite, float pixelsPerUnit)
{
    Resident& resident = ResidentOf(sprite);
    resident.lastUse = frame;

    const int halvings = HalvingsFor(sprite, 1, pixelsPerUnit);
    if (Copy& copy = resident.copies[halvings]; copy.place) {
        copy.lot.lastUse = frame;
        return copy.place;
    }

    // Another size looks nearly the same for the few frames until the sheet is ready. A larger one shrinks well, and
    // is not worth decoding the sheet again for.
    Copy* other = const_cast<Copy*>(Nearest(resident, halvings));
    const bool otherIsLarger = other && other - resident.copies.data() < halvings;
    // Waits only if there is nothing to show. With a smaller copy the sheet is requested and that
    // copy stands in meanwhile; with a larger one no sheet is asked for.
    const Bitmap* sheet = otherIsLarger ? nullptr : Pixels(sprite.texture, !other);
    if (sheet) {
        if (!Fill(resident, sprite, *sheet, halvings))
            return std::nullopt;
        return resident.copies[halvings].place;
    }
    other->lot.lastUse = frame;
    return other->place;
}

std::optional<Atlas::Place> Atlas::FindGlyph(char32_t code, bool mayWait)
{
    if (const auto known = glyphs.find(code); known != glyphs.end()) {
        known->second.lot.lastUse = frame;
        return known->second.place;
    }

    auto drawn = drawnLetters.find(code);
    if (drawn == drawnLetters.end()) {
        if (!mayWait) {
            RequestLetter(code);
            return std::nullopt;
        }
        Receive(decoder.Await(LetterOrder(code)));
        drawn = drawnLetters.find(code);
    }
    const Bitmap& picture = drawn->second;
    Letter letter;
    letter.place = Share(picture, Vec2(picture.width, picture.height), letter.lot);
    // Only a letter that found room leaves drawnLetters. Another can be tried again once room is
    // made, without being drawn anew.
    if (letter.place) {
        glyphs.emplace(code, letter);
        drawnLetters.erase(drawn);
    }
    return letter.place;
}

// The larger sizes first, as they shrink better than the smaller ones grow.
const Atlas::Copy* Atlas::Nearest(const Resident& resident, int halvings)
{
    // Distance counts before size: for 2 halvings the order is 1, 3, 0, so a copy with 3 is taken
    // before the full one.
    for (int step = 1; step <= MaxHalvings; ++step)
        for (const int other : {halvings - step, halvings + step})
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
        // Sizes above the wanted one are computed, as each is halved from the one before, but not
        // uploaded.
        if (i < halvings || resident.copies[i].place)
            continue;
        // A smaller copy comes along if four times its pixels, about the size before it, stay
        // within 100,000. After 200 by 200 comes 100 by 100, as that makes 40,000.
        if (i > halvings && picture.pixels.size() * 4 > SmallPicturePixels)
            continue;

        resident.copies[i] = Upload(picture, extent);
        // A lack of room fails the call only for the size that was asked for; the smaller ones are
        // extras.
        if (!resident.copies[i].place)
            return i != halvings;
    }
    return true;
}

Atlas::Copy Atlas::Upload(const Bitmap& picture, Vec2 extent)
{
    Copy copy;
    // The 2 leaves space for the rim that Share adds. A picture of 800 by 500 reaches 400,000
    // pixels and gets its own texture.
    if (picture.pixels.size() < BackdropPixels && std::max(picture.width, picture.height) < width - 2) {
        copy.place = Share(picture, extent, copy.lot);
        return copy;
    }

    copy.own = std::make_unique<GlTexture>(picture.width, picture.height);
    copy.own->Write(picture, 0, 0);
    copy.place = PlaceOn(*copy.own, Vec2(picture.width, picture.height), Vec2(0), extent);
    copy.place->opaque = picture.IsOpaque();
    return copy;
}

// A rim of its own edge keeps the neighbours out of a filtered picture.
std::optional<Atlas::Place> Atlas::Share(const Bitmap& picture, Vec2 extent, Lot& lot)
{
    const std::optional<SkylinePacker::Spot> spot = packer.Take(picture.width + 2, picture.height + 2);
    if (!spot)
        return std::nullopt;
    shared.Write(picture.Cropped(-1, -1, picture.width + 2, picture.height + 2), spot->left, spot->top);
    // The lot includes the rim and the place does not: a 30 by 20 picture at spot (100, 200) takes
    // 32 by 22 pixels, and its place starts at (101, 201).
    lot = {spot->left, spot->top, picture.width + 2, picture.height + 2, frame};
    return PlaceOn(shared, Vec2(width, height), Vec2(spot->left + 1, spot->top + 1), extent);
}

Atlas::Sheet& Atlas::SheetOf(const Ref<Texture>& texture)
{
    auto sheet = std::ranges::find(sheets, texture, &Sheet::texture);
    if (sheet == sheets.end()) {
        // This sorts and erases, so the iterator found above is no longer usable; the insertion
        // gives a new one.
        MakeRoomForSheet();
        sheet = sheets.insert(sheets.end(), {.texture = texture, .png = texture->png, .size = PixelsOf(*texture)});
        decoder.Request({.png = sheet->png});
    }
    sheet->lastUse = frame;
    return *sheet;
}

// The decoded sheet, or null while it is being decoded.
const Bitmap* Atlas::Pixels(const Ref<Texture>& texture, bool mayWait)
{
    Sheet& sheet = SheetOf(texture);
    if (!sheet.pixels && sheet.fault.empty() && mayWait)
        Receive(decoder.Await({.png = sheet.png}));
    if (!sheet.fault.empty())
        throw FatalError("One of the game's pictures is damaged: {}", sheet.fault);
    return sheet.pixels ? &*sheet.pixels : nullptr;
}

SheetDecoder::Order Atlas::LetterOrder(char32_t code)
{
    return {.letter = Fonts::Current().Order(code)};
}

void Atlas::RequestLetter(char32_t code)
{
    if (!drawnLetters.contains(code))
        decoder.Request(LetterOrder(code));
}

void Atlas::Receive(SheetDecoder::Decoded decoded)
{
    // An order without a png is a letter, whose fault is thrown at once. A sheet's fault is only
    // stored, and thrown by Pixels when that sheet is needed.
    if (!decoded.order.png) {
        if (!decoded.fault.empty())
            throw FatalError("The game cannot draw its letters: {}", decoded.fault);
        drawnLetters.insert_or_assign(decoded.order.letter.code, std::move(decoded.pixels));
        return;
    }
    const auto sheet = std::ranges::find(sheets, decoded.order.png, &Sheet::png);
    if (sheet == sheets.end())
        return;
    sheet->fault = std::move(decoded.fault);
    if (sheet->fault.empty())
        sheet->pixels = std::move(decoded.pixels);
}

}
