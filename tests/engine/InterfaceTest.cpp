/*
 * Builds small canvases from YAML and checks how interface components draw, arrange themselves and
 * react to taps and typing. TestCanvas provides the engine, the node tree and the player's
 * fingers; Drawn collects the resulting quads for tests that judge the picture. Layout sizes are
 * compared with exact numbers for a canvas centred on (540, 960).
 */
#include "engine/draw/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/TestCanvas.h"

namespace engine {
namespace {

using support::TestCanvas;

std::vector<Quad> Drawn()
{
    Painter painter;
    Canvas::DrawAll(painter);
    // Copies the quads, since the painter that holds them ends with this call.
    return {painter.Quads().begin(), painter.Quads().end()};
}

float AreaOf(const std::vector<Quad>& quads)
{
    float area = 0;
    for (const Quad& quad : quads) {
        const Vec2 first = quad.corners[2] - quad.corners[0];
        const Vec2 second = quad.corners[3] - quad.corners[1];
        // Half the cross product of the diagonals is the area of a convex quad, turned ones
        // included. For 400 by 100 the diagonals (400, 100) and (-400, 100) give 80,000 / 2 =
        // 40,000. The absolute value makes the corners' direction irrelevant.
        area += std::abs(first.x * second.y - first.y * second.x) / 2;
    }
    return area;
}

TEST(Canvas, ABarIsDrawnAboveTheCoverThatTakesItsTapsAndFadesWithItsGroup)
{
    TestCanvas ui(R"(
        Hud: {CanvasGroup: {alpha: 0.5}, children: {
            Bar: {Canvas: {lift: 9, liftsTaps: false}, Image: {sprite: Kit/icons/coin}, Button: {}}}},
        Cover: {anchor: [0, 0, 1, 1], Image: {sprite: Kit/icons/glow, takesTaps: true}})");

    const std::vector<Quad> quads = Drawn();
    ASSERT_EQ(quads.size(), 2);
    // Later quads lie on top. The bar comes second although its branch stands before the cover,
    // because its canvas lifts it; liftsTaps: false leaves the taps with the cover.
    EXPECT_EQ(quads[1].sprite->name, "Kit/icons/coin");
    // The group's alpha reaches the bar through the nested canvas.
    EXPECT_EQ(quads[1].brush.color.a, 0.5f);
    EXPECT_FALSE(ui.CanTap("Bar"));

    ui.root.At("Cover").SetActive(false);
    EXPECT_TRUE(ui.CanTap("Bar"));
}

TEST(Image, EveryFillCoversItsShare)
{
    for (const char* fill : {"Horizontal", "Vertical", "Radial", "Bar"}) {
        TestCanvas ui(fmt::format("I: {{size: [400, 100], Image: {{sprite: Kit/frames/white, fill: {}}}}}", fill));
        for (const float amount : {0.0f, 0.25f, 0.625f, 1.0f, 7.0f}) {
            ui.Get<Image>("I").SetFillAmount(amount);
            // 0.625 of 400 by 100 has to cover 25,000 in whichever shape the fill takes, and an
            // amount of 7 counts as full.
            EXPECT_NEAR(AreaOf(Drawn()), 40'000 * std::min(amount, 1.0f), 10) << fill << ' ' << amount;
        }
    }
}

TEST(Layout, NestedLayoutsFollowTheirChildrenWithinTheFrame)
{
    TestCanvas ui(R"(
        Column: {ColumnLayout: {padding: [0, 10, 0, 30], spacing: 20, fitWidth: true, fitHeight: true}, children: {
            Row: {RowLayout: {spacing: 10, fitWidth: true, fitHeight: true}, children: {
                A: {size: [100, 50]}, B: {size: [40, 80], pivot: [0, 0]}}},
            Grid: {GridLayout: {cell: 60, columns: 2, spacing: 4, fitWidth: true, fitHeight: true}, children: {
                C: {}, D: {}, E: {}}}}})");
    ui.Step();
    // The row is 100 + 10 + 40 = 150 wide and 80 high, the grid two cells and a gap, 124, both
    // ways. With padding and spacing the column's height is 10 + 80 + 20 + 124 + 30 = 264.
    EXPECT_EQ(ui.root.At("Column").Size(), Vec2(150, 264));
    // The column's top edge is 960 + 132 = 1092. Less the padding of 10 that is B's top, 1082, and
    // its corner pivot does not shift it.
    EXPECT_EQ(ui.root.At("Column/Row/B").WorldRect(), (Rect{{575, 1002}, {615, 1082}}));
    // E opens the second row: its centre lies 30 in from the grid's left and bottom edges, which
    // are 62 from the middle.
    EXPECT_EQ(ui.root.At("Column/Grid/E").LocalPosition(), Vec3(-32, -32, 0));

    ui.root.At("Column/Row/B").SetActive(false);
    ui.Step();
    // Without B the row shrinks to 100 by 50, so the grid now sets the width, and the height falls
    // by 30. One step has to carry the change up through both layouts.
    EXPECT_EQ(ui.root.At("Column").Size(), Vec2(124, 234));
}

TEST(Text, ARowMakesRoomForAPriceUpToItsLimit)
{
    TestCanvas ui(R"(Row: {RowLayout: {fitWidth: true}, children: {
        Coin: {size: [50, 50]}, Price: {size: [0, 60], Text: {text: '1', fitWidth: 200}}}})");
    const auto widthFor = [&](std::string_view price) {
        ui.Get<Text>("Row/Price").SetText(price);
        // Lays the row out at once, so the new width can be read without a step.
        ui.Get<Layout>("Row").RebuildNow();
        return ui.root.At("Row").Size().x;
    };

    EXPECT_GT(widthFor("12.4k"), widthFor("1") + 40);
    EXPECT_EQ(ui.Get<Text>("Row/Price").Arranged().LineCount(), 1);
    // The coin's 50 plus the limit of 200; a longer price has to fit inside that.
    EXPECT_EQ(widthFor("123456789012345"), 250);
    EXPECT_LE(ui.Get<Text>("Row/Price").Arranged().Size().x, 200);
}

TEST(Text, ATermFollowsTheLanguageUntilATextReplacesIt)
{
    TestCanvas ui("A: {Text: {}}, B: {Text: {term: 63}}, C: {Text: {term: 63}}");
    ui.Get<Text>("A").SetTerm("63", 7);
    // Plain text drops the term, so the change of language below must leave C alone, while A keeps
    // its argument 7 and is translated anew.
    ui.Get<Text>("C").SetText("mine");
    const std::string english = support::TextAt("A");

    Localization::SetCurrentLanguage(Localization::Chinese);
    EXPECT_NE(support::TextAt("A"), english);
    EXPECT_EQ(support::TextAt("A"), Localization::Translate("63", 7));
    EXPECT_EQ(support::TextAt("B"), Localization::Translate("63"));
    EXPECT_EQ(support::TextAt("C"), "mine");
}

TEST(Toggle, AGroupKeepsExactlyOneOn)
{
    TestCanvas ui(R"(Group: {ToggleGroup: {}, children: {
        A: {at: [-99, 0], size: 99, Image: {}, Toggle: {isOn: true, mark: Mark}, children: {Mark: {}}},
        B: {at: [99, 0], size: 99, Image: {}, Toggle: {}}}})");
    std::vector<bool> heard;
    ui.Get<Toggle>("Group/B").onValueChanged.Add({&ui.root, [&](bool isOn) { heard.push_back(isOn); }});

    ui.Tap("B");
    // Tapping the toggle that is on would leave the group with none, so nothing changes and no
    // event is heard.
    ui.Tap("B");
    EXPECT_FALSE(support::FindNode("A/Mark"));
    ui.Tap("A");
    EXPECT_TRUE(support::FindNode("A/Mark"));
    EXPECT_EQ(heard, (std::vector{true, false}));
}

TEST(TextField, EditsWholeCharactersWithinALimitOf16BitUnits)
{
    TestCanvas ui(R"(Field: {size: [600, 200], Image: {},
        TextField: {label: Label, placeholder: Hint, limit: 6, multiLine: true},
        children: {Label: {size: [600, 200], Text: {}}, Hint: {}}})");
    auto& field = ui.Get<TextField>("Field");
    std::string heard;
    field.onValueChanged.Add({&field, [&](std::string text) { heard = std::move(text); }});

    ui.Tap("Field");
    // Backspace removes one whole 好, not one of its bytes. a, 好 and the line break take one unit
    // each and the first 😀 two, which makes 5; the second would need 7 and is refused entirely.
    ui.Type("a好好\b\n😀😀");
    EXPECT_EQ(heard, "a好\n😀");
    EXPECT_EQ(field.Length(), 5);
    EXPECT_FALSE(support::FindNode("Hint"));

    // One backspace more than there are characters: the last finds an empty field and does
    // nothing.
    ui.Type("\b\b\b\b\b");
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(support::FindNode("Hint"));

    ui.Type("\xff");
    EXPECT_EQ(heard, "\uFFFD");
    // A tap outside the field ends the editing, so there is nothing left to type into.
    ui.TapAt({10, 10});
    EXPECT_THROW(ui.Type("x"), Error);
}

}
}
