#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

struct Bitmap;
class Typeface;

// Lengths are in font sizes, from the pen on the baseline.
struct Glyph {
    float advance = 0;
    Rect ink;
    Rect picture; // What its distance field covers.
    const Typeface* face = nullptr;
    char32_t shownAs = 0; // A box, when neither font has the character.
};

// What a glyph's picture is drawn from: enough for another thread to draw it with fonts of its own.
struct GlyphOrder {
    std::string file;
    float weight = 0;
    char32_t code = 0;
};

// The game's two fonts, each opened when first needed. A glyph is drawn from a picture of the distance to its edge,
// so one picture serves every size, density and outline, and holds still while it is scaled.
class Fonts {
public:
    // A distance field holds EdgeValue on the edge, and runs from 0 to 1 over FieldDepth font sizes.
    static constexpr float EdgeValue = 0.75f;
    static constexpr float FieldDepth = 0.25f;

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    static Fonts& Current();

    // Whether the character belongs to the scripts that are written without spaces.
    static bool IsChinese(char32_t code) { return code >= 0x2e80; }

    const Glyph& Find(char32_t code);
    Bitmap Picture(char32_t code);

    // The same in two steps, the second on any thread.
    GlyphOrder Order(char32_t code);
    static Bitmap Picture(const GlyphOrder& order);

private:
    const Typeface& Face(bool forChinese);
    Glyph Choose(char32_t code);

    std::unique_ptr<Typeface> latin;
    std::unique_ptr<Typeface> chinese;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}
