#include "engine/draw/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/core/Static.h"
#include "engine/draw/DistanceField.h"
#include "engine/draw/Surface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Glyphs are traced at this many pixels to the font size, and their distance fields kept at half of it.
constexpr int TraceSize = 128;
constexpr int Margin = static_cast<int>(TraceSize * Fonts::FieldDepth * Fonts::EdgeValue);

// The Chinese font has one light weight. Grown by this much, it stands up beside the Latin one.
constexpr float ChineseWeight = 0.017f;

constexpr char32_t MissingGlyph = U'□';

// Controls, joiners and variation selectors.
bool IsInvisible(char32_t code)
{
    return code < U' ' || (code >= 0x200b && code <= 0x200f) || (code >= 0xfe00 && code <= 0xfe0f);
}

int RoundUpToEven(int pixels)
{
    return pixels + (pixels & 1);
}

// The library counts those who start it, and its fonts must not be opened or closed on two threads at once.
std::mutex& OpeningLock()
{
    static std::mutex lock;
    return lock;
}

}

class Typeface {
public:
    Typeface(std::string path, float extraWeight) : file(std::move(path)), weight(extraWeight)
    {
        const std::lock_guard lock(OpeningLock());
        font = TTF_OpenFont(file.c_str(), TraceSize);
        if (!font)
            throw FatalError("Cannot open the font {}: {}", file, SDL_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    ~Typeface()
    {
        const std::lock_guard lock(OpeningLock());
        TTF_CloseFont(font);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(font, code) != 0; }

    GlyphOrder Order(char32_t code) const { return {file, weight, code}; }

    Glyph Measure(char32_t code) const
    {
        const Metrics m = MetricsOf(code);
        const Vec2 topLeft(m.left - Margin, m.top + Margin);
        const Vec2 size(m.PictureWidth(), m.PictureHeight());
        const float unit = TraceSize;
        return {.advance = static_cast<float>(m.advance) / unit,
                .ink = {Vec2(m.left, m.bottom) / unit, Vec2(m.right, m.top) / unit},
                .picture = {(topLeft - Vec2(0, size.y)) / unit, (topLeft + Vec2(size.x, 0)) / unit},
                .face = this,
                .shownAs = code};
    }

    Bitmap Picture(char32_t code) const
    {
        const float edgeValue = Fonts::EdgeValue + weight / Fonts::FieldDepth;
        return DistanceField(Trace(code), edgeValue, 1 / (TraceSize * Fonts::FieldDepth)).Halved();
    }

private:
    struct Metrics {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        int advance = 0;

        int PictureWidth() const { return RoundUpToEven(right - left + 2 * Margin); }
        int PictureHeight() const { return RoundUpToEven(top - bottom + 2 * Margin); }
    };

    Metrics MetricsOf(char32_t code) const
    {
        Metrics m;
        TTF_GlyphMetrics32(font, code, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
        return m;
    }

    // The library draws a whole line's height. This is the ink alone, with the margin around it.
    Bitmap Trace(char32_t code) const
    {
        const Metrics m = MetricsOf(code);
        Bitmap traced(m.PictureWidth(), m.PictureHeight());
        if (const Surface line{TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})}) {
            SDL_Rect ink{std::max(m.left, 0), std::max(TTF_FontAscent(font) - m.top, 0), m.right - m.left,
                         m.top - m.bottom};
            SDL_Rect place{Margin, Margin, 0, 0};
            SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line.get(), &ink, ViewAsSurface(traced).get(), &place);
        }
        return traced;
    }

    std::string file;
    TTF_Font* font = nullptr;
    float weight;
};

namespace {

// The fonts of a thread that draws glyphs for the game's thread: its own copies, opened on its first glyph and
// closed as it ends.
class OwnTypefaces {
public:
    OwnTypefaces()
    {
        const std::lock_guard lock(OpeningLock());
        started = TTF_Init() == 0;
    }
    ~OwnTypefaces()
    {
        faces.clear();
        const std::lock_guard lock(OpeningLock());
        if (started)
            TTF_Quit();
    }
    OwnTypefaces(const OwnTypefaces&) = delete;
    OwnTypefaces& operator=(const OwnTypefaces&) = delete;

    const Typeface& Face(const GlyphOrder& order)
    {
        if (!started)
            throw FatalError("Cannot start the font library: {}", SDL_GetError());
        std::unique_ptr<Typeface>& face = faces[order.file];
        if (!face)
            face = std::make_unique<Typeface>(order.file, order.weight);
        return *face;
    }

private:
    std::map<std::string, std::unique_ptr<Typeface>> faces;
    bool started = false;
};

}

Fonts::Fonts()
{
    const std::lock_guard lock(OpeningLock());
    if (TTF_Init() != 0)
        throw FatalError("Cannot start the font library: {}", SDL_GetError());
}

Fonts::~Fonts()
{
    latin.reset();
    chinese.reset();
    const std::lock_guard lock(OpeningLock());
    TTF_Quit();
}

Fonts& Fonts::Current()
{
    return Static<Fonts>();
}

const Glyph& Fonts::Find(char32_t code)
{
    if (const auto known = glyphs.find(code); known != glyphs.end())
        return known->second;
    return glyphs.emplace(code, Choose(code)).first->second;
}

Bitmap Fonts::Picture(char32_t code)
{
    const Glyph& glyph = Find(code);
    return glyph.face->Picture(glyph.shownAs);
}

GlyphOrder Fonts::Order(char32_t code)
{
    const Glyph& glyph = Find(code);
    return glyph.face ? glyph.face->Order(glyph.shownAs) : Face(false).Order(U' ');
}

Bitmap Fonts::Picture(const GlyphOrder& order)
{
    thread_local OwnTypefaces faces;
    return faces.Face(order).Picture(order.code);
}

const Typeface& Fonts::Face(bool forChinese)
{
    std::unique_ptr<Typeface>& face = forChinese ? chinese : latin;
    if (!face)
        face = forChinese ? std::make_unique<Typeface>(Assets::PathOf("fonts/chinese.ttc"), ChineseWeight)
                          : std::make_unique<Typeface>(Assets::PathOf("fonts/latin.otf"), 0);
    return *face;
}

// The script decides first: the Latin font has many of the Chinese characters too, but in their Japanese forms.
Glyph Fonts::Choose(char32_t code)
{
    if (IsInvisible(code))
        return {};
    for (const bool forChinese : {IsChinese(code), !IsChinese(code)})
        if (const Typeface& face = Face(forChinese); face.Has(code))
            return face.Measure(code);
    return Face(true).Measure(MissingGlyph);
}

}
