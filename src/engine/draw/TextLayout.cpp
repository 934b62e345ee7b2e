/*
 * Turns UTF-8 text into placed letters and draws them. Arrange runs Parse, then Shrink if the
 * style asks for it, then Place; each builds on the letters and font size left by the one before.
 * Measure and Place break lines through the same TakeLine, so the size measured is the size set.
 * Draw and Caret only read the result and need an Arrange first.
 */
#include "engine/draw/TextLayout.h"

#include "engine/draw/Fonts.h"
#include "engine/draw/Painter.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

// From the baseline to the middle of a capital or a Chinese character, in font sizes.
constexpr float OpticalMiddle = 0.36f;

// Lets a text fit a box that was sized from its own measure.
constexpr float Slack = 0.01f;

float LimitOf(float side)
{
    return side > 0 ? side + Slack : Unlimited;
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view NeverStartsALine = U" ，。、！？：；）》」』】”’…～,.!?:;)%";
    constexpr std::u32string_view NeverEndsALine = U"（《「『【“‘(";

    if (NeverStartsALine.find(after) != std::u32string_view::npos ||
        NeverEndsALine.find(before) != std::u32string_view::npos)
        return false;
    return before == U' ' || before == U'-' || Fonts::IsChinese(before) || Fonts::IsChinese(after);
}

// Takes a colour tag off the front of the text. Anything else that looks like a tag is just text.
bool TakeTag(std::string_view& text, std::vector<Color>& colors)
{
    constexpr std::string_view Opening = "<color=";
    constexpr std::string_view Closing = "</color>";

    // A closing tag with no open colour stays in the text as letters. Tags nest, and closing one
    // brings back the colour around it.
    if (text.starts_with(Closing) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(Closing.size());
        return true;
    }
    const std::size_t end = text.starts_with(Opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const std::optional<Color> color = Color::FromHex(text.substr(Opening.size(), end - Opening.size()));
    if (color) {
        colors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

char32_t TakeCharacter(std::string_view& text)
{
    const char* next = text.data();
    char32_t code = U'\ufffd';
    try {
        code = utf8::next(next, text.data() + text.size());
    } catch (const utf8::exception&) {
        // A broken sequence costs one byte and shows as the replacement character, so Parse still
        // moves on.
        next = text.data() + 1;
    }
    text.remove_prefix(static_cast<std::size_t>(next - text.data()));
    return code;
}

// The share of the spare room that lies before the text.
template <class Alignment>
float Lead(Alignment alignment)
{
    // Relies on the order of both enums: 0, 1 and 2 give 0, a half and 1.
    return static_cast<float>(alignment) / 2;
}

}

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& box)
{
    Parse(text, style.rich);
    fontSize = style.size;
    if (style.shrink)
        Shrink(style, box.Size());
    Place(style, box);
}

void TextLayout::Parse(std::string_view text, bool rich)
{
    letters.clear();
    std::vector<Color> colors;
    while (!text.empty()) {
        if (rich && TakeTag(text, colors))
            continue;
        Letter& letter = letters.emplace_back();
        letter.code = TakeCharacter(text);
        // The advance does not depend on the font size, so Shrink can try sizes without parsing
        // again.
        letter.advance = Fonts::Current().Find(letter.code).advance;
        if (!colors.empty())
            letter.color = colors.back();
    }
}

// Takes letters until a line feed, the limit or the end of the text. It takes at least one if any
// is left, even one wider than the limit, or the loops in Measure and Place would never end.
TextLayout::Line TextLayout::TakeLine(std::size_t begin, float widthLimit) const
{
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < letters.size(); ++line.end) {
        const Letter& letter = letters[line.end];
        if (letter.code == U'\n')
            return {begin, line.end + 1, line.width};
        // Noted before this letter is added, so that the line can still end in front of it. With
        // advances of 1, size 10 and a limit of 35, the text "ab cd" overflows at c and goes back
        // to the break after the space, with a width of 2.
        if (line.end > begin && MayBreakBetween(letters[line.end - 1].code, letter.code))
            atLastBreak = line;

        pen += letter.advance;
        // Spaces move the pen but never overflow or widen the line, so those at its end hang over
        // the edge.
        if (letter.code == U' ')
            continue;
        if (pen * fontSize > widthLimit && line.end > begin)
            return atLastBreak.value_or(Line{begin, line.end, line.width, true});
        line.width = pen;
    }
    return line;
}

TextLayout::Block TextLayout::Measure(const TextStyle& style, float boxWidth) const
{
    // The loop stops once all letters are taken, so the empty line of an empty text, or after a
    // last line feed, is counted here.
    Block block{.lines = letters.empty() || letters.back().code == U'\n' ? 1 : 0};
    for (Line line; line.end < letters.size(); ++block.lines) {
        line = TakeLine(line.end, style.wrap ? LimitOf(boxWidth) : Unlimited);
        block.size.x = std::max(block.size.x, line.width * fontSize);
        block.cutsAWord |= line.cutsAWord;
    }
    block.size.y = static_cast<float>(block.lines) * style.lineSpacing * fontSize;
    return block;
}

void TextLayout::Shrink(const TextStyle& style, Vec2 room)
{
    // Each try leaves its size in fontSize, where Measure reads it, so Shrink has to set the final
    // one itself at the end.
    const auto fitsAt = [&](float size) {
        fontSize = size;
        const Block block = Measure(style, room.x);
        return !block.cutsAWord && block.size.x <= LimitOf(room.x) && block.size.y <= LimitOf(room.y);
    };
    if (fitsAt(style.size))
        return;

    float fitting = std::min(style.minSize, style.size);
    // Halves the range until it is at most 0.25 wide; from 12 to 40 that takes 7 tries. The lower
    // bound itself is never tried, so at that size a text may still overflow the box.
    for (float tooLarge = style.size; tooLarge - fitting > 0.25f;) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    fontSize = fitting;
}

void TextLayout::Place(const TextStyle& style, const Rect& box)
{
    const Vec2 room = box.Size();
    const Block block = Measure(style, room.x);
    const auto leftOf = [&](float width) { return box.min.x + (room.x - width) * Lead(style.align); };
    const float top = box.max.y - (room.y - block.size.y) * Lead(style.verticalAlign);

    lineCount = block.lines;
    lineHeight = style.lineSpacing * fontSize;
    bounds = {{leftOf(block.size.x), top - block.size.y}, {leftOf(block.size.x) + block.size.x, top}};

    float baseline = top - lineHeight / 2 - OpticalMiddle * fontSize;
    for (Line line; line.end < letters.size(); baseline -= lineHeight) {
        line = TakeLine(line.end, style.wrap ? LimitOf(room.x) : Unlimited);
        endPen = {leftOf(line.width * fontSize), baseline};
        for (Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            letter.pen = endPen;
            endPen.x += letter.advance * fontSize;
        }
    }
    // After a line feed, the loop has already moved the baseline down to the empty last line,
    // where the caret belongs.
    if (letters.empty() || letters.back().code == U'\n')
        endPen = {leftOf(0), baseline};
}

Rect TextLayout::Caret(std::size_t index) const
{
    const Vec2 pen = index < letters.size() ? letters[index].pen : endPen;
    const Vec2 middle = pen + Vec2(0, OpticalMiddle * fontSize);
    return {middle - Vec2(0, lineHeight / 2), middle + Vec2(0, lineHeight / 2)};
}

void TextLayout::Draw(Painter& painter, const Pose& pose, const Brush& brush, const TextLook& look) const
{
    const auto poseOf = [&](const Letter& letter, float drop) {
        return pose * Pose{{fontSize, 0}, {0, fontSize}, letter.pen - Vec2(0, drop * fontSize)};
    };

    // Layer by layer, so that no outline covers the letter before it. The ink fades sooner than the face, or it would
    // show through and darken a fading text.
    Brush ink = brush;
    // At a brush alpha of 0.5 the ink keeps a quarter of its own alpha, while the face keeps half.
    ink.color = look.outlineColor.WithAlpha(look.outlineColor.a * brush.color.a * brush.color.a);
    if (look.drop != 0)
        for (const Letter& letter : letters)
            painter.DrawGlyph(letter.code, look.outline, poseOf(letter, look.drop), ink);
    if (look.outline > 0)
        for (const Letter& letter : letters)
            painter.DrawGlyph(letter.code, look.outline, poseOf(letter, 0), ink);

    Brush face = brush;
    for (const Letter& letter : letters) {
        face.color = letter.color ? letter.color->WithAlpha(letter.color->a * brush.color.a) : brush.color * look.face;
        painter.DrawGlyph(letter.code, 0, poseOf(letter, 0), face);
    }
}

}
