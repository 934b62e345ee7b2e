#include "engine/assets/Sprite.h"
#include "engine/draw/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>

// How the atlas makes room: on the shared texture for pictures, and in memory for sheets.
namespace engine {
namespace {

constexpr std::size_t KeptSheetPixels = 3'000'000;

// What a frame may spend on pictures that are not yet drawn.
constexpr std::chrono::microseconds PreparingBudget{3000};

// A wish does not push out what the last two seconds showed.
constexpr int RecentFrames = 120;

// When room is made, what was seen longest ago goes until this share of the shared texture is left in use, so that
// room is not made again at once.
constexpr float KeptShare = 0.5f;

int AreaOf(const auto& lot)
{
    return lot.width * lot.height;
}

}

// The latest seen stay: all of those since `keepSince`, and then others while they take less than the kept share.
// They are read back from the card and packed anew from the top, the tallest first, which also closes the gaps that
// pictures coming one by one leave. Once a frame at most, as it reads back much of the card.
bool Atlas::MakeRoom(int keepSince)
{
    if (std::exchange(roomMadeIn, frame) == frame)
        return false;

    std::erase_if(sprites, [](const auto& entry) { return !entry.second.life.Alive(); });
    std::vector<Movable> movables = Movables();
    std::ranges::sort(movables, std::greater(), [](const Movable& movable) { return movable.lot->lastUse; });

    const auto capacity = static_cast<float>(width) * static_cast<float>(height);
    float kept = 0;
    const auto staying = std::ranges::find_if(movables, [&](const Movable& movable) {
        kept += static_cast<float>(AreaOf(*movable.lot));
        return movable.lot->lastUse < keepSince && kept > capacity * KeptShare;
    });
    for (auto gone = staying; gone != movables.end(); ++gone)
        gone->place->reset();
    movables.erase(staying, movables.end());

    const std::vector<Bitmap> pictures = ReadBack(movables);

    std::vector<std::size_t> order(movables.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return movables[index].lot->height; });

    packer.Clear();
    for (const std::size_t index : order)
        Move(movables[index], pictures[index]);
    std::erase_if(glyphs, [](const auto& entry) { return !entry.second.place; });
    return true;
}

// To a new spot, or off the card when there is none.
void Atlas::Move(const Movable& movable, const Bitmap& picture)
{
    const std::optional<SkylinePacker::Spot> spot = packer.Take(movable.lot->width, movable.lot->height);
    if (!spot) {
        movable.place->reset();
        return;
    }
    shared.Write(picture, spot->left, spot->top);
    const Vec2 shift(static_cast<float>(spot->left - movable.lot->left) / static_cast<float>(width),
                     static_cast<float>(spot->top - movable.lot->top) / static_cast<float>(height));
    (*movable.place)->bottomLeft += shift;
    movable.lot->left = spot->left;
    movable.lot->top = spot->top;
}

// Everything on the shared texture. The plain white that patches of colour use is always in use.
std::vector<Atlas::Movable> Atlas::Movables()
{
    white.lot.lastUse = frame;
    std::vector<Movable> movables{{&white.place, &white.lot}};
    for (auto& [sprite, resident] : sprites)
        for (Copy& copy : resident.copies)
            if (copy.place && !copy.own)
                movables.push_back({&copy.place, &copy.lot});
    for (auto& [code, letter] : glyphs)
        movables.push_back({&letter.place, &letter.lot});
    return movables;
}

// One by one: the card gives a few large readings no quicker than many small ones.
std::vector<Bitmap> Atlas::ReadBack(std::span<const Movable> movables) const
{
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    glBindFramebuffer(GL_FRAMEBUFFER, readBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shared.Id(), 0);

    std::vector<Bitmap> pictures;
    pictures.reserve(movables.size());
    for (const Movable& movable : movables) {
        const Lot& lot = *movable.lot;
        Bitmap& picture = pictures.emplace_back(lot.width, lot.height);
        glReadPixels(lot.left, lot.top, lot.width, lot.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    return pictures;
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

// What the openings wait for comes first, and letters before pictures, as every screen needs some; otherwise in the
// order asked, so that what was foreseen first is ready first. A wish whose sheet is on its way waits.
void Atlas::GrantWishes(float pixelsPerUnit)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + PreparingBudget;
    for (std::vector<Wish>* list : {&urgent, &wishes}) {
        const bool isUrgent = list == &urgent;
        std::erase_if(*list,
                      [&](const Wish& wish) { return wish.letter && Clock::now() < end && GrantLetter(wish.letter); });
        std::erase_if(*list, [&](const Wish& wish) {
            return !wish.letter && (!wish.sprite || (Clock::now() < end && Grant(wish, pixelsPerUnit, isUrgent)));
        });
    }
}

// True once the letter is on the card, or when it is drawn but there is no room for it beside what the last two
// seconds showed.
bool Atlas::GrantLetter(char32_t code)
{
    if (FindGlyph(code, false))
        return true;
    if (!drawnLetters.contains(code))
        return false;
    MakeRoom(frame - RecentFrames);
    FindGlyph(code, false);
    return true;
}

// True when the wish needs nothing more: granted, or with no room for it but what the screen shows.
bool Atlas::Grant(const Wish& wish, float pixelsPerUnit, bool isUrgent)
{
    Resident& resident = ResidentOf(*wish.sprite);
    const int halvings = HalvingsFor(*wish.sprite, wish.magnification, pixelsPerUnit);
    if (Copy& copy = resident.copies[halvings]; copy.place) {
        copy.lot.lastUse = resident.lastUse = frame;
        return true;
    }
    if (!isUrgent && !HasRoomFor(wish.sprite->texture))
        return false;
    if (const Sheet& sheet = SheetOf(wish.sprite->texture); isUrgent && !sheet.pixels && sheet.fault.empty())
        decoder.Request({.png = sheet.png}, true);
    const Bitmap* sheet = Pixels(wish.sprite->texture, false);
    if (!sheet)
        return false;
    if (!Fill(resident, *wish.sprite, *sheet, halvings) && MakeRoom(frame - RecentFrames))
        Fill(resident, *wish.sprite, *sheet, halvings);
    return true;
}

}
