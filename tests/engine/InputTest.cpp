/*
 * Posts raw input events and checks how they are spread over frames. Events queue up between
 * steps, and each step turns them into the state that game code polls. Presses and releases get
 * frames of their own so that a fast tap is not lost, while keys, typing and wheel turns last for
 * a single frame.
 */
#include "engine/input/Input.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The pointer, frame by frame: Pressed, Held, Released or nothing, each with its x.
std::string Watch(support::TestEngine& game, int frames)
{
    std::string seen;
    for (int frame = 0; frame < frames; ++frame) {
        game.Step();
        // A press outranks the held state, and a release is reported before it too, so each frame
        // yields one letter.
        const char state = Input::PointerPressed()    ? 'P'
                           : Input::PointerReleased() ? 'R'
                           : Input::PointerHeld()     ? 'H'
                                                      : '-';
        seen += fmt::format("{}{} ", state, Input::PointerPosition().x);
    }
    return seen;
}

TEST(Input, TwoTapsWithinOneFrameAreBothSeenWhereTheyHappened)
{
    support::TestEngine game;
    for (const float x : {1, 5}) {
        Input::PostPress({x, 0});
        Input::PostMove({x + 1, 0});
        Input::PostRelease({x + 2, 0});
        Input::PostLeave();
    }

    // A press and its release take a frame each, so two taps need four. The moves to 2 and 6 are
    // overtaken by the releases at 3 and 7 before a frame can show them.
    EXPECT_EQ(Watch(game, 4), "P1 R3 P5 R7 ");
    // The final leave has not been applied after the fourth frame; it takes the fifth.
    EXPECT_TRUE(Input::HasPointer());
    game.Step();
    EXPECT_FALSE(Input::HasPointer());
}

TEST(Input, WithoutMultiTouchASecondFingerCannotDisturbADrag)
{
    support::TestEngine game;
    Input::SetMultiTouchEnabled(false);
    Input::PostPress({1, 0}, 1);
    Input::PostPress({9, 0}, 2);
    Input::PostRelease({9, 0}, 2);
    Input::PostLeave();

    // Finger 2 would show up as x = 9 or as an early release. The leave does not take the pointer
    // away either while finger 1 is down.
    EXPECT_EQ(Watch(game, 3), "P1 H1 H1 ");
    EXPECT_TRUE(Input::HasPointer());
}

TEST(Input, KeysTypingAndTheWheelLastOneFrame)
{
    support::TestEngine game;
    Input::PostKey(Key::LeftArrow);
    Input::PostWheel(1);
    Input::PostWheel(2);
    Input::PostTyping({.text = "好"});

    for (const bool isFirstFrame : {true, false, false}) {
        game.Step();
        EXPECT_EQ(Input::KeyDown(Key::LeftArrow), isFirstFrame);
        // Turns within one frame add up, 1 + 2 = 3, and the sum starts from zero in the next.
        EXPECT_EQ(Input::Wheel(), isFirstFrame ? 3 : 0);
        EXPECT_EQ(Input::Typed().size(), isFirstFrame ? 1U : 0U);
    }
}

}
}
