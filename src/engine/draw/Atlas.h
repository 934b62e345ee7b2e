#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/GlTexture.h"
#include "engine/draw/SheetDecoder.h"
#include "engine/draw/ShelfPacker.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace engine {

class Sprite;
class Texture;
struct Quad;

// Brings pictures to the graphics card. Sprites of all sheets and the glyphs share one texture, so they may alternate
// freely within a draw call. Only backdrops get textures of their own.
//
// A sheet is decoded away from the frames, and kept for a while in case more of it is needed. What is known to come
// is prepared over the frames before it is drawn; what comes unannounced is shown as soon as its sheet is ready.
class Atlas {
public:
    struct Place {
        unsigned texture = 0;
        Vec2 bottomLeft{0};
        Vec2 extent{0};
        bool opaque = false; // Told only of a backdrop.

        Vec2 At(Vec2 share) const { return bottomLeft + extent * share; }

        // Not yet, when its sheet is still being decoded and no other size of the picture is at hand.
        bool Shown() const { return texture != 0; }
    };

    Atlas();

    // None when the shared texture is full: draw what still needs it, call Clear, and ask again.
    std::optional<Place> Find(const Quad& quad, float pixelsPerUnit);
    void Clear();

    // Whether Find waits for a sheet rather than leave its pictures out of a frame, as a picture of the screen must.
    void SetPatient(bool value) { patient = value; }

    // Asks for the sheet that Find will want for the quad, so that a patient frame waits for all of its sheets at once.
    void Request(const Quad& quad, float pixelsPerUnit);

    // Has the sprite ready within a few frames, at the sizes that it takes up to `magnification` screen units to one
    // of its own. Glyphs likewise.
    void Prepare(const Sprite& sprite, float magnification);
    void Prepare(char32_t glyph);

    // Does some of what was prepared, and lets go of what has not been needed for a while.
    void EndFrame(float pixelsPerUnit);

private:
    // A sprite that is drawn small is taken from a smaller copy, as filtering alone would make it sparkle.
    static constexpr int MaxHalvings = 3;

    struct Copy {
        std::optional<Place> place;
        std::unique_ptr<GlTexture> own;
    };

    struct Resident {
        Lifetime life;
        std::array<Copy, MaxHalvings + 1> copies;
        int lastUse = 0;
    };

    struct Sheet {
        Ref<Texture> texture;
        SheetDecoder::Png png;
        std::size_t size = 0;         // In pixels, decoded or not.
        std::optional<Bitmap> pixels; // None while it is being decoded.
        std::string fault;
        int lastUse = 0;
    };

    struct Wish {
        Ref<const Sprite> sprite;
        float magnification = 1;
    };

    Resident& ResidentOf(const Sprite& sprite);
    std::optional<Place> FindSprite(const Sprite& sprite, float pixelsPerUnit);
    std::optional<Place> FindGlyph(char32_t code);
    static const Copy* Nearest(const Resident& resident, int halvings);
    bool Fill(Resident& resident, const Sprite& sprite, const Bitmap& sheet, int halvings);
    Copy Upload(const Bitmap& picture, Vec2 extent);
    std::optional<Place> Share(const Bitmap& picture, Vec2 extent);

    Sheet& SheetOf(const Ref<Texture>& texture);
    const Bitmap* Pixels(const Ref<Texture>& texture, bool mayWait);
    void Receive(SheetDecoder::Decoded decoded);
    void MakeRoomForSheet();
    bool HasRoomFor(const Ref<Texture>& texture) const;
    void GrantWishes(float pixelsPerUnit);

    int width;
    int height;
    GlTexture shared;
    ShelfPacker packer;
    Place white;
    std::unordered_map<const Sprite*, Resident> sprites;
    std::unordered_map<char32_t, Place> glyphs;
    std::vector<Sheet> sheets;
    std::vector<Wish> wishes;
    std::vector<char32_t> glyphWishes;
    bool patient = false;
    int frame = 0;

    // Last, so that its threads stop before the rest goes.
    SheetDecoder decoder;
};

}
