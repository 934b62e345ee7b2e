/*
 * Lays out texts with the real fonts and checks line breaks, shrinking, colour tags and the order
 * of drawing. Tests arrange a text in a box and then look at the letters, which keep their code,
 * pen position and colour; Lines turns them back into a string with its breaks visible.
 */
#include "engine/draw/TextLayout.h"
#include "engine/draw/Painter.h"
#include "support/ContentDirectory.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <utf8cpp/utf8.h>

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The letters as they were set, with a bar wherever a new line begins.
    std::string Lines() const
    {
        std::string lines;
        // Needs at least one letter. A line break is itself a letter of the line it ends, so
        // "a\nb" gives the bar after it.
        for (float baseline = layout.Letters().front().pen.y; const auto& letter : layout.Letters()) {
            if (std::exchange(baseline, letter.pen.y) != letter.pen.y)
                lines += '|';
            utf8::append(letter.code, std::back_inserter(lines));
        }
        return lines;
    }

    support::TestEngine game{{.contentDirectory = support::ContentDirectory()}};
    TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndChineseCharactersButKeepsPunctuationAttached)
{
    const std::pair<std::string, std::string> cases[] = {
        {"one two three", "one two |three"},
        {"a\nb", "a\n|b"},
        {"合成两个相同的英雄", "合成两个|相同的英|雄"},
        {"合成两个，升级", "合成两|个，升级"},
        {"推荐英Lv.12", "推荐英|Lv.12"},
        {"0000000000", "000000|0000"},
    };
    for (const auto& [text, expected] : cases) {
        // Four Chinese characters of 40 take 160 of the 175; a fifth would need 200. A comma in
        // fifth place may not begin a line, so it takes the character before it along. A word too
        // long for a line is cut where it must be.
        layout.Arrange(text, {.size = 40, .wrap = true}, {{0, 0}, {175, 500}});
        EXPECT_EQ(Lines(), expected);
    }
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndRatherThanCutAWord)
{
    const Rect box{{-100, -200}, {100, 200}};
    layout.Arrange("Congratulations", {.size = 60, .wrap = true, .shrink = true}, box);
    EXPECT_EQ(layout.LineCount(), 1);
    // The width must end just under the box's 200, so the text is not made smaller than needed.
    EXPECT_NEAR(layout.Size().x, 198, 2.1);
    EXPECT_NEAR(Length(layout.Bounds().Center()), 0, 0.01);

    layout.Arrange("Congratulations", {.size = 60, .shrink = true, .minSize = 50}, box);
    // Shrinking stops at the smallest size allowed.
    EXPECT_EQ(layout.FontSize(), 50);
}

TEST_F(TextLayoutTest, TagsColourTheirSpanAndBrokenInputIsShownAsText)
{
    layout.Arrange("a<color=#ff0000>b</color>c", {}, {});
    ASSERT_EQ(Lines(), "abc");
    EXPECT_EQ(layout.Letters()[1].color, Color::Red);
    // After the closing tag a letter has no colour of its own again.
    EXPECT_FALSE(layout.Letters()[2].color);

    // A colour that cannot be read leaves its tags as text. The two bytes begin a character of
    // three, and each becomes a replacement mark without swallowing the emoji behind them.
    layout.Arrange("<color=#zz></color><color=\xe4\xb8😀", {}, {});
    EXPECT_EQ(Lines(), "<color=#zz></color><color=\ufffd\ufffd😀");
    EXPECT_GT(layout.Letters().back().advance, 0);
}

TEST_F(TextLayoutTest, NoOutlineIsDrawnOverALetter)
{
    Painter painter;
    layout.Arrange("W W", {}, {{0, 0}, {500, 500}});
    layout.Draw(painter, {}, {}, {});

    std::string layers;
    for (const Quad& quad : painter.Quads())
        layers += quad.glyphSwell > 0 ? 'o' : 'f';
    // Both outlines come before both faces, so the outline of one letter cannot cover its
    // neighbour. The space adds no quad.
    EXPECT_EQ(layers, "ooooff");
}

}
}
