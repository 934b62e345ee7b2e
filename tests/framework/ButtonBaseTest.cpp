/*
 * Presses, taps and hides a button on a test canvas and watches its scale, its grey material, its
 * clicks and its sound. The fixture counts clicks itself and sounds through an ear. The button
 * rests at scale 2 rather than 1, so a press or breath that forgot the resting scale would show.
 */
#include "framework/ui/ButtonBase.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "support/Ear.h"
#include "support/TestCanvas.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// A breathing button that rests at twice its size, with a plain label and a rich one.
class GameButton : public testing::Test {
protected:
    GameButton()
    {
        button.onClick.Add({&button, [this] { ++clicks; }});
        canvas.Step();
    }

    float Scale() const { return button.GetNode().Scale().x; }

    std::pair<float, float> LeastAndMostScaleOfABreath()
    {
        std::pair range{Scale(), Scale()};
        // The 150 frames must cover a whole breath, or the extremes would be missed.
        for (int frame = 0; frame < 150; ++frame) {
            canvas.Step();
            range = {std::min(range.first, Scale()), std::max(range.second, Scale())};
        }
        return range;
    }

    std::vector<bool> GreyParts()
    {
        // In the order picture, plain label, rich label; true where a material is set. The rich
        // label is expected to stay without one even when the button is grey.
        return {bool(canvas.Get<Graphic>("Button").GetMaterial()), bool(canvas.Get<Text>("Button/Plain").GetMaterial()),
                bool(canvas.Get<Text>("Button/Rich").GetMaterial())};
    }

    support::TestCanvas canvas{"Button: {size: [200, 100], scale: [2, 2], Image: {}, ButtonBase: {breath: true},"
                               "children: {Plain: {Text: {plain: true}}, Rich: {Text: {}}}}"};
    ButtonBase& button = canvas.Get<ButtonBase>("Button");
    support::Ear ear;
    int clicks = 0;
};

TEST_F(GameButton, APressShowsInAPausedGameAndTheBreathWaitsForTheGameToRun)
{
    // Stops game time, while Advance still lets real time pass for the press.
    Time::SetScale(0);
    canvas.Press("Button");
    canvas.test.Advance(0.2);
    // A twentieth below the resting scale of 2.
    EXPECT_FLOAT_EQ(Scale(), 1.9f);

    canvas.Release();
    canvas.test.Advance(0.2);
    // Compared exactly, since in a paused game the scale must not move at all.
    EXPECT_EQ(LeastAndMostScaleOfABreath(), std::pair(2.0f, 2.0f));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ear.Heard("按钮点击"), 1);

    Time::SetScale(1);
    const auto [least, most] = LeastAndMostScaleOfABreath();
    EXPECT_NEAR(least, 1.9f, 0.01f);
    EXPECT_NEAR(most, 2.1f, 0.01f);
}

TEST_F(GameButton, GreyStillWorksWhileDisabledIsGreyAndDeaf)
{
    // Found while the button still takes taps, so that the tap on the disabled button lands on the
    // same spot.
    const Vec2 point = *canvas.TapPoint(button.GetNode());
    button.SetGray(true);
    canvas.TapAt(point);
    EXPECT_EQ(GreyParts(), (std::vector{true, true, false}));
    EXPECT_EQ(clicks, 1);

    button.SetButtonEnable(true);
    EXPECT_EQ(GreyParts(), (std::vector{false, false, false}));

    button.SetButtonEnable(false);
    canvas.TapAt(point);
    EXPECT_EQ(GreyParts(), (std::vector{true, true, false}));
    EXPECT_EQ(clicks, 1);
    // The one sound is from the tap while grey; the disabled button made none.
    EXPECT_EQ(ear.Heard("按钮点击"), 1);
}

TEST_F(GameButton, OneHiddenUnderTheFingerComesBackAtRestAndBreathing)
{
    canvas.Press("Button");
    canvas.test.Advance(0.2);
    button.GetNode().SetActive(false);
    // The finger lifts while the button is hidden, so the release cannot be what restores the
    // scale, and it must not count as a click.
    canvas.Release();
    button.GetNode().SetActive(true);

    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_GT(LeastAndMostScaleOfABreath().second, 2.05f);
    EXPECT_EQ(clicks, 0);
}

}
}
