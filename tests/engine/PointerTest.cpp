/*
 * Plays taps, drags and wheel turns on a canvas and checks who hears of them. Slots writes pointer
 * events into a story, so tests compare their order as one string, while List counts the rows
 * clicked in a scrolling view. The tests cover covering, lifting, disabling and destroying nodes
 * under the pointer, and the line between a tap and a drag.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "support/TestCanvas.h"

namespace engine {
namespace {

using support::TestCanvas;

// The centres of the two slots, 200 to either side of the canvas's middle at (540, 960).
constexpr Vec2 Left(340, 960);
constexpr Vec2 Right(740, 960);

// Two slots side by side and a cover that is switched off. The slots write what they hear into a story.
class Slots : public TestCanvas {
public:
    // A's taps land on its child Face and have to bubble up to A. Decoration lies over both slots,
    // but as a plain image it lets taps through.
    Slots()
        : TestCanvas(R"(
            A: {at: [-200, 0], size: [200, 200], Image: {}, PointerEvents: {},
                children: {Face: {size: [50, 50], Image: {takesTaps: true}}}},
            B: {at: [200, 0], size: [200, 200], Image: {}, PointerEvents: {}},
            Decoration: {anchor: [0, 0, 1, 1], Image: {}},
            Cover: {anchor: [0, 0, 1, 1], active: false, Image: {takesTaps: true}, CanvasGroup: {}})")
    {
        for (const std::string name : {"A", "B"}) {
            auto& events = Get<PointerEvents>(name);
            const auto note = [&](const char* what) {
                // The name is captured by value because the callback outlives the loop.
                return Callback<>(&events, [this, name, what] { story += fmt::format("{}:{} ", name, what); });
            };
            events.onEnter.Add(note("enter"));
            events.onExit.Add(note("exit"));
            events.onDown.Add(note("down"));
            events.onUp.Add(note("up"));
            events.onClick.Add(note("click"));
        }
    }

    std::string TakeStory() { return std::exchange(story, {}); }

private:
    std::string story;
};

TEST(Pointer, ATapBubblesToItsHandlerInOrderEvenWhileTheGameIsPaused)
{
    Slots ui;
    Time::SetScale(0);
    ui.test.running.LoseFocus();
    ui.TapAt(Left);
    ui.Step();
    EXPECT_EQ(ui.TakeStory(), "A:enter A:down A:up A:click A:exit ");
}

TEST(Pointer, TheReleaseGoesToWhatWasPressedAndIsNoClickElsewhere)
{
    Slots ui;
    ui.DragAt(Left, Right);
    ui.Step();
    // A hears the release although the pointer is over B by then. Neither gets a click, since
    // press and release fell on different slots.
    EXPECT_EQ(ui.TakeStory(), "A:enter A:down A:exit B:enter A:up B:exit ");
}

TEST(Pointer, AStillPointerFollowsWhatAppearsAndGoesUnderIt)
{
    Slots ui;
    ui.MoveTo(Left);
    // The pointer does not move; the step alone has to notice that something now lies above A.
    ui.root.At("Cover").SetActive(true);
    ui.Step();
    EXPECT_EQ(ui.TakeStory(), "A:enter A:exit ");
    EXPECT_THROW(ui.Tap("A"), Error);

    ui.Get<CanvasGroup>("Cover").SetBlocksTaps(false);
    ui.Step(2);
    EXPECT_EQ(ui.TakeStory(), "A:enter ");
}

TEST(Pointer, WhatIsDoomedOrDisabledHearsNothing)
{
    Slots ui;
    // Added after the slot's own note, so the story still gets its up. Click and exit would
    // follow, but A is doomed by then.
    ui.Get<PointerEvents>("A").onUp.Add({&ui.root, [&] { ui.root.At("A").Destroy(); }});
    ui.Get<PointerEvents>("B").SetEnabled(false);
    ui.TapAt(Left);
    ui.TapAt(Right);
    EXPECT_EQ(ui.TakeStory(), "A:enter A:down A:up ");
    EXPECT_TRUE(ui.TappableControls().empty());
}

TEST(Pointer, ALiftedBranchTakesTapsAboveACoverUntilItIsLowered)
{
    Slots ui;
    ui.root.At("Cover").SetActive(true);
    // A second round shows that lowering puts back what lifting changed.
    for (int round = 0; round < 2; ++round) {
        Canvas::Lift(ui.root.At("A"), 2);
        // B is missing from the list because the cover still lies over it.
        EXPECT_EQ(ui.TappableControls(), std::vector{&ui.root.At("A")});
        Canvas::Lower(ui.root.At("A"));
        EXPECT_FALSE(ui.CanTap("A"));
    }
}

// Ten rows of 200 in a window that runs from y = 660 to 1260.
class List : public TestCanvas {
public:
    List()
        : TestCanvas(R"(View: {size: [600, 600], Image: {}, ScrollView: {content: Content}, children: {
            Content: {anchor: [0.5, 1], pivot: [0.5, 1], ColumnLayout: {fitHeight: true}}}})")
    {
        const Template row(support::Yaml("{size: [600, 200], Image: {}, Button: {}}"), Assets::Current());
        for (int index = 0; index < 10; ++index)
            row.Instantiate(&content).Get<Button>().onClick.Add({&root, [this, index] { clicks.push_back(index); }});
    }

    float Scrolled() const { return content.AnchoredPosition().y; }

    // Set before the constructor's body runs, which fills it with the rows.
    Node& content = root.At("View/Content");
    std::vector<int> clicks;
};

TEST(ScrollView, KeepsAPositionSetBeforeItsFirstLayoutAndClipsTaps)
{
    List ui;
    // The content has no height yet, so limiting the position right away would lose the 400.
    ui.content.SetAnchoredPosition({0, 400});
    ui.Step();
    EXPECT_EQ(ui.Scrolled(), 400);

    // 1300 and 600 lie outside the window. 1200 is 60 below its top, so 460 down the content and
    // in row 2; 700 is 960 down, in row 4.
    for (const float y : {1300.0f, 1200.0f, 700.0f, 600.0f})
        ui.TapAt({540, y});
    // Row 9 starts 1800 down, outside the window, yet a tap on the node itself reaches it.
    ui.Tap(ui.content.Child(9));
    EXPECT_EQ(ui.clicks, (std::vector{2, 4, 9}));
}

TEST(ScrollView, ADragScrollsAndCoastsToTheEndWithoutClicking)
{
    List ui;
    ui.Step();
    ui.DragAt({540, 700}, {540, 710});
    EXPECT_EQ(ui.clicks, std::vector{2}) << "A trembling finger still taps.";

    ui.PressAt({540, 700});
    ui.MoveTo({540, 1000});
    // Resting for 60 frames lets the finger's speed die away, so the release leaves the list at
    // the 300 it was dragged.
    ui.Step(60);
    ui.Release();
    ui.Step(60);
    EXPECT_NEAR(ui.Scrolled(), 300, 1) << "A finger that rested throws nothing.";

    ui.DragAt({540, 700}, {540, 1200});
    ui.Step(120);
    // The drag itself ends near 800 and the throw carries on to the end: 2000 of rows less the
    // window's 600.
    EXPECT_EQ(ui.Scrolled(), 1400);
    EXPECT_EQ(ui.clicks, std::vector{2});

    ui.WheelAt({540, 960}, 100);
    // A turn far larger than the way back stops at the top.
    EXPECT_EQ(ui.Scrolled(), 0);
}

}
}
