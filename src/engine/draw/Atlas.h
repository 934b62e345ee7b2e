#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/GlTexture.h"
#include "engine/draw/ShelfPacker.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace engine {

class Sprite;
class Texture;
struct Quad;

// Brings pictures to the graphics card when they are first drawn. Sprites of all sheets and the glyphs share one
// texture, so they may alternate freely within a draw call. Only backdrops get textures of their own.
class Atlas {
public:
    struct Place {
        unsigned texture = 0;
        Vec2 bottomLeft{0};
        Vec2 extent{0};
        bool opaque = false; // Told only of a backdrop.

        Vec2 At(Vec2 share) const { return bottomLeft + extent * share; }
    };

    Atlas();

    // None when the shared texture is full: draw what still needs it, call Clear, and ask again.
    std::optional<Place> Find(const Quad& quad, float pixelsPerUnit);
    void Clear();

    // Lets go of what has not been needed for a while.
    void EndFrame();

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
        Bitmap pixels;
        int lastUse = 0;
    };

    std::optional<Place> FindSprite(const Sprite& sprite, float pixelsPerUnit);
    std::optional<Place> FindGlyph(char32_t code);
    Copy Upload(const Sprite& sprite, int halvings);
    std::optional<Place> Share(const Bitmap& picture, Vec2 extent);
    void MakeRoomForSheet();
    const Bitmap& Decoded(Ref<Texture> texture);

    int width;
    int height;
    GlTexture shared;
    ShelfPacker packer;
    Place white;
    std::unordered_map<const Sprite*, Resident> sprites;
    std::unordered_map<char32_t, Place> glyphs;
    std::vector<Sheet> sheets;
    int frame = 0;
};

}
