#include "engine/draw/Renderer.h"
#include "engine/host/Screenshot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "support/TestCanvas.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using support::TestCanvas;

constexpr Vec2 Middle(540, 960);

// The colour at a point of the screen, in screen units from the bottom left, to a sixteenth.
std::string ColorAt(const Bitmap& picture, Vec2 point)
{
    const Vec2 at = point * static_cast<float>(picture.width) / 1080.0f;
    const Pixel pixel = picture.At(FloorToInt(at.x), picture.height - 1 - FloorToInt(at.y));
    return fmt::format("{:x}{:x}{:x}", pixel.r / 16, pixel.g / 16, pixel.b / 16);
}

// Frames as the window draws them: on time, and not waiting for an opening's pictures.
class WholeFrames : public TestCanvas {
public:
    explicit WholeFrames(const std::string& children) : TestCanvas(children) { SetOffscreenPatient(false); }

    // Draws frames, a little apart, until one shows the opening; false if none did.
    bool DrawUntilShown()
    {
        for (int frame = 0; frame < 500; ++frame) {
            Step();
            if (DrawOffscreen().held == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
};

TEST(WholeFrames, AFrameWaitsForThePicturesThatItShowsRatherThanLeaveThemOut)
{
    WholeFrames ui(R"(Square: {size: [400, 400], Image: {sprite: Kit/frames/white, color: "#0000ff"}})");

    const DrawCounts first = DrawOffscreen();
    EXPECT_EQ(first.awaited, 1);
    EXPECT_EQ(first.leftOut, 0);
    EXPECT_EQ(ColorAt(TakeScreenshot(), Middle), "00f");
    EXPECT_EQ(DrawOffscreen().awaited, 0);
}

// A dialog whose pictures are not on the card yet shows nothing of itself, cover included, takes the taps meant for
// its buttons without passing them on, and starts its opening motion with the frame that first shows it.
TEST(WholeFrames, AnOpeningWaitsWholeAndItsMotionStartsWhenItIsShown)
{
    WholeFrames ui(R"(
        Dialog: {anchor: [0, 0, 1, 1], Entrance: {}, Image: {sprite: Kit/frames/white, color: "#0000ff", takesTaps: true},
                 children: {Coin: {size: [300, 300], Image: {sprite: Kit/icons/coin}, PointerEvents: {}}}})");
    int clicks = 0;
    auto& coin = ui.Get<PointerEvents>("Dialog/Coin");
    coin.onClick.Add({&coin, [&] { ++clicks; }});
    Node& face = ui.root.At("Dialog/Coin");
    Tween::Scale(face, 2, 1).Eased(Ease::Linear).Unscaled();

    EXPECT_EQ(DrawOffscreen().held, 1);
    EXPECT_NE(ColorAt(TakeScreenshot(), {40, 40}), "00f");
    ui.TapAt(Middle);
    ui.Step(10);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(face.Scale().x, 1);

    ASSERT_TRUE(ui.DrawUntilShown());
    EXPECT_EQ(ColorAt(TakeScreenshot(), {40, 40}), "00f");
    EXPECT_LT(face.Scale().x, 1.1f);
    ui.test.Advance(0.5);
    EXPECT_NEAR(face.Scale().x, 1.5f, 0.05f);
    ui.TapAt(Middle);
    EXPECT_EQ(clicks, 1);
}

// Letters foreseen in another language are on the card when the language changes, so that frame waits for none.
// One label takes its words from its template, the other from code that makes them of a term and a number.
TEST(WholeFrames, AChangeOfLanguageThatWasForeseenShowsAtOnce)
{
    WholeFrames ui(R"(Label: {size: [600, 120], Text: {term: 201}},
                      Made: {size: [600, 120], at: [0, 200], Text: {}})");
    ui.Get<Text>("Made").SetTranslated([] { return fmt::format("{} 19", Localization::Translate("1")); });
    Localization::SetCurrentLanguage(Localization::English);
    DrawOffscreen();

    Text::ForeseeIn(Localization::Chinese);
    for (int frame = 0; frame < 100; ++frame)
        DrawOffscreen();
    Localization::SetCurrentLanguage(Localization::Chinese);
    EXPECT_EQ(ui.Get<Text>("Made").GetText(), "关卡 19");
    EXPECT_EQ(DrawOffscreen().awaited, 0);
    Localization::SetCurrentLanguage(Localization::English);
}

// When the shared texture fills up, what the screen shows stays on the card: it is not decoded from its sheet again,
// which by then has long been let go.
TEST(WholeFrames, WhatTheScreenShowsStaysOnTheCardWhenTheSharedTextureFillsUp)
{
    WholeFrames ui(R"(Kept: {at: [-300, 600], size: [300, 300], Image: {sprite: Kit/icons/coin}}, Flood: {})");
    for (int frame = 0; frame < 250; ++frame)
        DrawOffscreen();
    const std::string kept = ColorAt(TakeScreenshot(), {240, 1560});

    const Sprite& icon = Assets::Need<Sprite>("Kit/logo/icon");
    std::deque<Sprite> copies;
    for (int round = 0; round < 6; ++round) {
        for (Node* old : std::vector(ui.root.At("Flood").Children().begin(), ui.root.At("Flood").Children().end()))
            old->Destroy();
        for (int index = 0; index < 150; ++index) {
            Sprite& copy = copies.emplace_back();
            copy.texture = icon.texture;
            copy.uv = icon.uv;
            copy.size = icon.size;
            Node& node = Node::Create("Copy", &ui.root.At("Flood"));
            node.SetSize(icon.size);
            node.Add<Image>().SetSprite(&copy);
        }
        ui.Step();
        EXPECT_EQ(DrawOffscreen().awaited, round == 0 ? 1 : 0) << "in round " << round;
        EXPECT_EQ(ColorAt(TakeScreenshot(), {240, 1560}), kept) << "in round " << round;
    }
}

}
}
