#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Painter;
struct Brush;
struct TextLook;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 40;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = false;
    bool shrink = false; // To fit the box, but no further than to `minSize`.
    float minSize = 12;
    bool rich = true;         // Whether <color=#rrggbb>...</color> is a tag or just text.
    float lineSpacing = 1.2f; // The height of a line, in font sizes.

    bool operator==(const TextStyle&) const = default;
};

// A text set in lines. It needs the fonts but no window. Keep one, and arrange it again when something has changed.
class TextLayout {
public:
    struct Letter {
        char32_t code = 0;
        Vec2 pen{0};                // On the baseline.
        float advance = 0;          // In font sizes.
        std::optional<Color> color; // From a tag.
    };

    // Aligns the UTF-8 text in the box. A side of no length sets no limit to wrapping or shrinking.
    void Arrange(std::string_view text, const TextStyle& style, const Rect& box);

    // The block of lines, and the size it came to after shrinking.
    const Rect& Bounds() const { return bounds; }
    Vec2 Size() const { return bounds.Size(); }
    float FontSize() const { return fontSize; }
    int LineCount() const { return lineCount; }

    // One for each character outside the tags, spaces and line feeds too.
    std::span<const Letter> Letters() const { return letters; }

    // Where a caret stands before that letter, or after the last: a rectangle of no width, as high as the line.
    Rect Caret(std::size_t index) const;

    // A tag replaces the brush's colour, but not its alpha.
    void Draw(Painter& painter, const Pose& pose, const Brush& brush, const TextLook& look) const;

private:
    // Letters [begin, end), and their width in font sizes without the spaces at the end.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool cutsAWord = false;
    };

    struct Block {
        Vec2 size{0};
        int lines = 0;
        bool cutsAWord = false;
    };

    void Parse(std::string_view text, bool rich);
    Line TakeLine(std::size_t begin, float widthLimit) const;
    Block Measure(const TextStyle& style, float boxWidth) const;
    void Shrink(const TextStyle& style, Vec2 room);
    void Place(const TextStyle& style, const Rect& box);

    std::vector<Letter> letters;
    Rect bounds;
    Vec2 endPen{0};
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
};

}
