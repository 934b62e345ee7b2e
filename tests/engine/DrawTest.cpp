/*
 * Checks drawing at two levels: the quads a painter collects, and the colours that reach the
 * pixels of a screenshot. The fixture sets up a camera on a rig and a plain white sprite, which
 * AddSquare places in the world. ColorAt then finds the pixel for a place in the world and
 * shortens its colour to three hex digits.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CameraRig.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/WorldText.h"
#include "engine/host/Screenshot.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/ContentDirectory.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color Blue{0, 0, 1, 1};

class DrawTest : public testing::Test {
protected:
    // A white picture, two world units across.
    SpriteRenderer& AddSquare(Vec3 position, Color color)
    {
        Node& node = Node::Create("Square");
        node.SetPosition(position);
        auto& square = node.Add<SpriteRenderer>();
        square.SetSprite(&white);
        square.SetMode(SpriteMode::Sliced);
        // The picture is sliced so that this size, and not the sprite's own, decides how large it
        // appears.
        square.SetSize({2, 2});
        square.SetColor(color);
        return square;
    }

    static std::string ColorAt(const Bitmap& picture, Vec2 world)
    {
        const Vec2 at = Camera::Main().WorldToScreen(world) * static_cast<float>(picture.width) / 1080.0f;
        // Screen heights count from the bottom and picture rows from the top, so y is turned over.
        const Pixel pixel = picture.At(FloorToInt(at.x), picture.height - 1 - FloorToInt(at.y));
        // Dividing by 16 keeps the upper digit of each channel, so 153 reads as 9 and small
        // rounding differences mostly vanish.
        return fmt::format("{:x}{:x}{:x}", pixel.r / 16, pixel.g / 16, pixel.b / 16);
    }

    // The order of these members matters: the stage needs the engine's assets, and the rig comes
    // from the stage.
    support::TestEngine game{{.contentDirectory = support::ContentDirectory()}};
    Template stage{support::Yaml("{Camera: {rig: Rig}, children: {Rig: {CameraRig: {}}}}"), Assets::Current()};
    CameraRig& rig = stage.Instantiate().GetInChildren<CameraRig>();
    Sprite& white = Assets::Need<Sprite>("Kit/frames/white");
    Painter painter;
};

TEST_F(DrawTest, AScreenshotIsWholeFromTheFirstFrame)
{
    AddSquare({0, 0, 0}, Blue);
    EXPECT_EQ(ColorAt(TakeScreenshot(), {0, 0}), "00f");
}

TEST_F(DrawTest, TheCameraFollowsItsRigAtOnce)
{
    rig.SetOrthographicSize(8);
    rig.GetNode().SetLocalX(18);

    EXPECT_EQ(Camera::Main().OrthographicSize(), 8);
    // Half the height of 1920 pixels shows 8 units, so a unit is 120 pixels. One unit right of the
    // rig is 540 + 120 = 660, and 8 units up is the top edge.
    EXPECT_EQ(Camera::Main().WorldToScreen({19, 8}), Vec2(660, 1920));
    EXPECT_NEAR(Length(Camera::Main().ScreenToWorld({660, 1920}) - Vec2(19, 8)), 0, 0.001);
}

TEST_F(DrawTest, SmallerZIsInFrontEqualZKeepsTheTreeOrderAndTheUnseenIsDropped)
{
    const std::array depths{-1.0f, 0.0f, 2.0f, 0.0f};
    // The red channel carries the square's number, which makes the drawing order readable from the
    // quads.
    for (int i = 0; i < 4; ++i)
        AddSquare({0, 0, depths[i]}, {static_cast<float>(i), 0, 0, 1}).SetMode(SpriteMode::Simple);
    AddSquare({11, 0, 0}, Blue);
    AddSquare({0, 0, 0}, Blue).GetNode().SetActive(false);

    DrawWorld(painter);

    std::vector<float> order;
    for (const Quad& quad : painter.Quads())
        order.push_back(quad.brush.color.r);
    // Drawn from back to front: z 2 first, then the two at 0 as they stand in the tree, then -1.
    // Neither blue square, one out of view and one inactive, leaves a quad.
    EXPECT_EQ(order, (std::vector<float>{2, 1, 3, 0}));
}

TEST_F(DrawTest, ScrolledTilesCoverTheirRectangleWithoutAGap)
{
    Sprite tile;
    tile.size = {100, 50};
    painter.DrawTiled(tile, {}, {{0, 0}, {200, 50}}, {.material = {.offsetX = 7.25f}});

    std::string pieces;
    for (const Quad& quad : painter.Quads())
        pieces += fmt::format("{}-{}:{}-{} ", quad.corners[0].x, quad.corners[1].x, quad.shares[0].x, quad.shares[1].x);
    // Of the offset 7.25 just the 0.25 shows. The first tile lacks its first quarter and is 75
    // wide, a whole one follows, and a quarter fills the last 25.
    EXPECT_EQ(pieces, "0-75:0.25-1 75-175:0-1 175-200:0-0.25 ");
}

TEST_F(DrawTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom)
{
    Sprite frame;
    frame.size = {100, 100};
    frame.slice = {.left = 10, .top = 20, .right = 30, .bottom = 40};
    painter.DrawSliced(frame, {}, {{0, 0}, {20, 500}}, {});

    // The side borders need 40 but have 20, so they shrink to 5 and 15 and leave no middle column.
    // Two columns by three rows remain.
    ASSERT_EQ(painter.Quads().size(), 6U);
    EXPECT_EQ(painter.Quads().front().corners[2], Vec2(5, 40));
    // The height has room enough, so the top border keeps its 20 and starts at 480.
    EXPECT_EQ(painter.Quads().back().corners[0], Vec2(5, 480));
}

TEST_F(DrawTest, AClipCutsATurnedQuadAndItsPictureAlike)
{
    const Pose turned = Pose::From({500, 500, 0}, 45, Vec2(1));
    const Rect square{Vec2(-100), Vec2(100)};
    painter.PushClip({Vec2(400), Vec2(600)});
    painter.DrawStretched(white, turned, square, {});

    float area = 0;
    for (const Quad& quad : painter.Quads()) {
        const Vec2 a = quad.corners[2] - quad.corners[0];
        const Vec2 b = quad.corners[3] - quad.corners[1];
        // Half the cross product of the diagonals is a quad's area, also when two corners
        // coincide. Summed up, it would betray a gap or an overlap.
        area += (a.x * b.y - a.y * b.x) / 2;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_LT(Length(turned.Apply(square.min + square.Size() * quad.shares[i]) - quad.corners[i]), 0.01);
    }
    EXPECT_NEAR(area, 8 * 100 * 100 * std::tan(22.5f * RadiansPerDegree), 1); // A regular octagon.
}

TEST_F(DrawTest, MaterialsReachThePixelsInOneDrawCallWithTheText)
{
    AddSquare({-6, 5, 0}, Color::Red.WithAlpha(0.6f));
    AddSquare({-3, 5, 0}, Color::Red).Properties() = Assets::Need<Material>("Materials/UIGray").properties;
    MaterialProperties& filled = AddSquare({0, 5, 0}, Blue).Properties();
    filled.SetColor("_FillColor", Color::Red);
    filled.SetFloat("_FillPhase", 0.3f);
    AddSquare({3, 5, 0}, Blue).Properties().SetFloat("_Emission", 3);
    auto& label = Node::Create("Label").Add<WorldText>();
    label.SetText("I");
    label.SetFontSize(60);
    AddSquare({6, 5, 0}, Blue);

    // Different materials and the text must not split the batch.
    EXPECT_EQ(DrawOffscreen().drawCalls, 1);
    const Bitmap picture = TakeScreenshot();
    // On black, red at 0.6 gives 153 and reads as 9. Blue filled with 0.3 red gives about 76 and
    // 178, which read as 4 and b.
    const std::pair<Vec2, std::string> expected[] = {
        {{-6, 5}, "900"}, {{-3, 5}, "444"}, {{0, 5}, "40b"},    {{3, 5}, "22f"},
        {{6, 5}, "00f"},  {{0, 0}, "fff"},  {{0.55, 0}, "213"}, {{1.2, 0}, "000"},
    };
    for (const auto& [world, color] : expected)
        EXPECT_EQ(ColorAt(picture, world), color) << "at " << world.x << ", " << world.y;
}

TEST_F(DrawTest, AFrameWithMorePicturesThanTheSharedTextureHoldsIsStillDrawnRight)
{
    const Sprite& icon = Assets::Need<Sprite>("Kit/logo/icon");
    // At 540 pixels across, each is drawn from a copy of half its size.
    std::vector<Sprite> copies(static_cast<std::size_t>(4 * 9e6f / (icon.size.x * icon.size.y)));
    // The red square is drawn before all the copies and the blue one after them, so the checks
    // cover both ends of the frame.
    AddSquare({0, 10, 0}, Color::Red);
    for (Sprite& copy : copies) {
        copy.texture = icon.texture;
        copy.uv = icon.uv;
        copy.size = icon.size;
        SpriteRenderer& renderer = AddSquare({0, -15, 0}, Color::White);
        renderer.SetSprite(&copy);
        renderer.SetMode(SpriteMode::Simple);
    }
    AddSquare({3, 10, 0}, Blue);

    const Bitmap picture = TakeScreenshot();
    EXPECT_EQ(ColorAt(picture, {0, 10}), "f00");
    EXPECT_EQ(ColorAt(picture, {3, 10}), "00f");
    // More than one call shows that the copies did not fit at once and the frame really was split.
    EXPECT_GT(DrawOffscreen().drawCalls, 1);
}

}
}
