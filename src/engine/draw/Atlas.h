#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/GlTexture.h"
#include "engine/draw/SheetDecoder.h"
#include "engine/draw/SkylinePacker.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

namespace engine {

class Sprite;
class Texture;
struct Quad;

// Brings pictures to the graphics card. Sprites of all sheets and the glyphs share one texture, so they may alternate
// freely within a draw call. Only backdrops get textures of their own.
//
// A sheet is decoded away from the frames, and kept for a while in case more of it is needed. What is known to come
// is prepared over the frames before it is drawn. When the shared texture is full, what has not been drawn or
// foreseen for the longest time makes room, and what stays is moved together on the card: nothing that is on the
// screen, or about to be, is dropped.
class Atlas {
public:
    struct Place {
        unsigned texture = 0;
        Vec2 bottomLeft{0};
        Vec2 extent{0};
        bool opaque = false; // Told only of a backdrop.

        Vec2 At(Vec2 share) const { return bottomLeft + extent * share; }
    };

    // A picture at the largest size that it will be drawn, in screen units to one of its own; or, with no sprite, a
    // letter.
    struct Wish {
        Ref<const Sprite> sprite;
        float magnification = 1;
        char32_t letter = 0;
    };

    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // The size of the frame's pixels, in screen units.
    void BeginFrame(float pixelsPerUnit);

    // Waits for the sheets that the quads need and that are not at hand, all at once, and answers how many there were.
    // A picture that is on the card at another size needs none: that size stands in until the sheet comes.
    int AwaitSheets(std::span<const Quad> quads, float pixelsPerUnit);

    // Where the quad's picture lies. None when the shared texture is full of what this frame has drawn so far: draw
    // that, call Clear, and ask again.
    std::optional<Place> Find(const Quad& quad, float pixelsPerUnit);

    // Drops from the shared texture what neither this frame nor the last has drawn, and moves the rest together. False
    // when room was made already in this frame. Clear drops it all.
    bool MakeRoom() { return MakeRoom(frame - 1); }
    void Clear();

    // Whether all of these are on the card at their sizes. Those that are not come before what was prepared, and a
    // patient atlas waits for them instead.
    bool AreReady(std::span<const Wish> pictures, std::u32string_view letters);

    // Whether AreReady waits rather than answer no, as a picture of the screen must.
    void SetPatient(bool value) { patient = value; }

    // Has the sprite ready within a few frames, at the sizes that it takes up to `magnification` screen units to one
    // of its own. Glyphs likewise.
    void Prepare(const Sprite& sprite, float magnification);
    void Prepare(char32_t glyph);

    // Does some of what was prepared, and lets go of what has not been needed for a while.
    void EndFrame(float pixelsPerUnit);

private:
    // A sprite that is drawn small is taken from a smaller copy, as filtering alone would make it sparkle.
    static constexpr int MaxHalvings = 3;

    // A picture on the shared texture: where it lies with its rim, and when it was last drawn or foreseen.
    struct Lot {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int lastUse = 0;
    };

    struct Copy {
        std::optional<Place> place;
        std::unique_ptr<GlTexture> own;
        Lot lot;
    };

    struct Resident {
        Lifetime life;
        std::array<Copy, MaxHalvings + 1> copies;
        int lastUse = 0;
    };

    struct Letter {
        std::optional<Place> place;
        Lot lot;
    };

    struct Sheet {
        Ref<Texture> texture;
        SheetDecoder::Png png;
        std::size_t size = 0;         // In pixels, decoded or not.
        std::optional<Bitmap> pixels; // None while it is being decoded.
        std::string fault;
        int lastUse = 0;
    };

    // What may be moved when room is made.
    struct Movable {
        std::optional<Place>* place;
        Lot* lot;
    };

    static std::size_t PixelsOf(const Texture& texture);
    Resident& ResidentOf(const Sprite& sprite);
    int HalvingsFor(const Sprite& sprite, float magnification, float pixelsPerUnit) const;
    std::optional<Place> FindSprite(const Sprite& sprite, float pixelsPerUnit);
    std::optional<Place> FindGlyph(char32_t code, bool mayWait = true);
    static const Copy* Nearest(const Resident& resident, int halvings);
    bool Fill(Resident& resident, const Sprite& sprite, const Bitmap& sheet, int halvings);
    Copy Upload(const Bitmap& picture, Vec2 extent);
    std::optional<Place> Share(const Bitmap& picture, Vec2 extent, Lot& lot);

    // Room, in AtlasRoom.cpp.
    bool MakeRoom(int keepSince);
    void Move(const Movable& movable, const Bitmap& picture);
    std::vector<Movable> Movables();
    std::vector<Bitmap> ReadBack(std::span<const Movable> movables) const;

    Sheet& SheetOf(const Ref<Texture>& texture);
    const Bitmap* Pixels(const Ref<Texture>& texture, bool mayWait);
    static SheetDecoder::Order LetterOrder(char32_t code);
    void RequestLetter(char32_t code);
    void Receive(SheetDecoder::Decoded decoded);
    void MakeRoomForSheet();
    bool HasRoomFor(const Ref<Texture>& texture) const;
    void GrantWishes(float pixelsPerUnit);
    bool Grant(const Wish& wish, float pixelsPerUnit, bool urgent);
    bool GrantLetter(char32_t code);

    int width;
    int height;
    GlTexture shared;
    unsigned readBuffer = 0;
    SkylinePacker packer;
    Letter white;
    std::unordered_map<const Sprite*, Resident> sprites;
    std::unordered_map<char32_t, Letter> glyphs;
    std::unordered_map<char32_t, Bitmap> drawnLetters; // Drawn on the decoder's threads, and not yet on the card.
    std::vector<Sheet> sheets;
    std::vector<Wish> wishes;

    // What the openings of this frame wait for, which comes before all else, also before what keeps memory low.
    std::vector<Wish> urgent;
    bool patient = false;
    int frame = 1;
    int roomMadeIn = 0;
    float framePixelsPerUnit = 1;

    // Last, so that its threads stop before the rest goes.
    SheetDecoder decoder;
};

}
