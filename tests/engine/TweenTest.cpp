/*
 * Animates nodes and components and checks their values, callbacks and ends. Each tween is started
 * through a static call on its target, set up by chained calls and moved on only when the engine
 * advances. Callbacks made by Note add a letter to one string, so its text shows which came and in
 * what order. Most expected values follow from the share of the duration that has passed and the
 * ease.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Static.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Lamp final : Component {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    Color color;
};

class Tweens : public testing::Test {
protected:
    Callback<> Note(char letter)
    {
        return {Lifetime::Forever(), [this, letter] { heard += letter; }};
    }

    support::TestEngine engine;
    Node& node = Node::Create("Coin");
    std::string heard;
};

// The mark is added only if the wait ends, so a killed tween leaves none.
Task<> AwaitThenNote(Tween tween, std::string* heard)
{
    co_await tween;
    *heard += '!';
}

TEST(Eases, FollowTheirCurves)
{
    // The shares follow from the formulas: OutQuad gives 1 - 0.75 * 0.75 = 0.4375 and InCubic 0.25
    // cubed. InBack first goes below 0.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},    {Ease::Step, 0},          {Ease::InOutSine, 0.1464f},
        {Ease::OutQuad, 0.4375f}, {Ease::InCubic, 0.0156f}, {Ease::OutQuart, 0.6836f},
        {Ease::InExpo, 0.0055f},  {Ease::InBack, -0.0641f}, {Ease::InOutQuad, 0.125f}};
    for (const auto& [ease, share] : atAQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), share, 0.0001f) << NameOf(ease);
}

TEST_F(Tweens, ReadTheirStartWhenTheirTurnComesAndWriteOnlyTheirOwnAxis)
{
    Tween::MoveX(node, 20, 1).Eased(Ease::Linear).Delayed(0.5f);
    Tween::MoveY(node, 8, 2);
    engine.Advance(0.25);
    // Falls within the delay of the x tween, which must take its start from here and not from the
    // moment it was made.
    node.SetLocalX(10);
    node.SetLocalZ(-1);

    engine.Advance(0.75);

    // Half of its second has run: halfway from 10 to 20. The y tween, also at half time, has done
    // 6 of 8, as the default ease is not linear.
    EXPECT_NEAR(node.LocalPosition().x, 15, 0.001f);
    EXPECT_NEAR(node.LocalPosition().y, 6, 0.001f);
    EXPECT_EQ(node.LocalPosition().z, -1);
}

TEST_F(Tweens, ReachAWorldPositionAndDriveASetter)
{
    node.SetScale(2);
    Node& hand = Node::Create("Hand", &node);
    float offset = 0;
    Tween::MoveWorldX(hand, 10, 0.5f);
    Tween::Value(node.Add<Lamp>(), 2, 4, 1, {&node, [&](float value) { offset = value; }}).Eased(Ease::Linear);

    engine.Advance(0.5);

    // The parent's scale of 2 makes the world's 10 a local 5.
    EXPECT_EQ(hand.LocalPosition().x, 5);
    EXPECT_NEAR(offset, 3, 0.001f);
}

TEST_F(Tweens, ASequenceKeepsItsTimesAtAnyFrameRate)
{
    for (const int rate : {10, 30, 60, 144}) {
        engine.frameRate = rate;
        heard.clear();
        node.SetLocalPosition(Vec3(0));
        // The wait begins when the longer of the two moves ends: 0.11 + 0.14 = 0.25. The last
        // scaling then takes until 1.0 and is a third done at 0.5, which gives 1. At ten frames a
        // second several steps fall into one frame and must still keep these times.
        Tween::Sequence(node)
            .Then(Tween::Scale(node, 0, 0))
            .Then(Tween::MoveY(node, 3, 0.03f).OnComplete(Note('a')))
            .With(Tween::MoveZ(node, 1, 0.11f))
            .Wait(0.14f)
            .Call(Note('b'))
            .Then(Tween::Scale(node, 3, 0.75f).Eased(Ease::Linear))
            .OnComplete(Note('c'));

        engine.Advance(0.5);
        EXPECT_EQ(node.LocalPosition(), Vec3(0, 3, 1));
        EXPECT_NEAR(node.Scale().x, 1, 0.001f);
        EXPECT_EQ(heard, "ab");

        engine.Advance(0.5);
        EXPECT_EQ(heard, "abc") << rate;
    }
}

TEST_F(Tweens, ALoopStartsEachRoundFromItsFirstValuesAndCanBePaused)
{
    const Tween turning = Tween::Sequence(node)
                              .Then(Tween::Turn(node, -180, 1))
                              .Then(Tween::Turn(node, -360, 1))
                              .Eased(Ease::Linear)
                              .Loop(2)
                              .OnComplete(Note('c'));
    engine.Advance(2.5);
    turning.Pause();
    engine.Advance(5);
    // At 2.5 the second round is half a second old, so it has turned by -90 from the first angle,
    // not from the -360 where the round before ended.
    EXPECT_NEAR(node.Angle(), -90, 0.01f);

    turning.Play();
    // Two rounds of two seconds make 4; 2.5 had run before the pause, which counted for nothing.
    engine.Advance(1.5);
    EXPECT_EQ(heard, "c");
}

TEST_F(Tweens, OnlyUnscaledOnesGoOnAtTimeScaleZero)
{
    Lamp& lamp = node.Add<Lamp>();
    Tween::Tint(lamp, Color::Red, 0.2f);
    engine.Step();
    Time::SetScale(0);
    Tween::Fade(lamp, 0.5f, 0.1f).Unscaled();

    engine.Advance(1);

    // The tint stands still after its first frame, while the fade reaches its end and writes only
    // the alpha.
    EXPECT_GT(lamp.color.g, 0.5f);
    EXPECT_EQ(lamp.color.a, 0.5f);
}

TEST_F(Tweens, AKilledOneNeverCompletesAndItsHandleTouchesNoOther)
{
    Lamp& lamp = node.Add<Lamp>();
    const Tween killed = Tween::MoveX(node, 1, 0.1f).OnComplete(Note('x'));
    Tween::Sequence(node).Wait(0.1f).Call(Note('y'));
    lamp.Run(AwaitThenNote(killed, &heard));
    // Its target is the lamp, not the node, so killing the node's tweens spares it. Its callback
    // comes before the waiting task goes on, hence "a!".
    lamp.Run(AwaitThenNote(Tween::Fade(lamp, 0, 0.2f).OnComplete(Note('a')), &heard));

    Tween::KillAll(node);
    engine.Step();
    Tween::MoveY(node, 1, 0.5f).OnComplete(Note('b'));
    Tween::MoveZ(node, 1, 0.6f).OnComplete(Note('c'));
    // The handle is out of date by now and must not reach a tween started since, even if that one
    // took over the old place.
    killed.Kill();
    engine.Advance(1);

    EXPECT_EQ(heard, "a!bc");
    EXPECT_EQ(node.LocalPosition(), Vec3(0, 1, 1));
}

TEST_F(Tweens, EndWithTheWorkOfTheirNode)
{
    Node& doomed = Node::Create("Doomed");
    Node& child = Node::Create("Child", &node);
    // Loops without end, so only the dropping of the parent's work can stop it, and that has to
    // reach down to the child.
    Tween::MoveX(child, 1, 0.1f).Loop();
    // The sequence belongs to another node. Its step on the destroyed one falls away, yet the
    // sequence still completes.
    Tween::Sequence(Node::Create("Other")).Wait(0.1f).Then(Tween::MoveX(doomed, 1, 0.1f)).OnComplete(Note('a'));
    Tween::MoveY(doomed, 1, 0.1f).OnComplete(Note('x'));

    node.DropWork();
    doomed.Destroy();
    engine.Advance(1);

    EXPECT_EQ(child.LocalPosition().x, 0);
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(Static<Tweener>().TweenCount(), 0U);
}

TEST_F(Tweens, CallbacksMayFailKillAndStart)
{
    Tween::Sequence(node)
        .Call({&node, [] { throw Error("Broken"); }})
        .Call({&node,
               [this] {
                   // Kills the very sequence that is making this call, so the later letters must
                   // not be heard. The hundred new tweens make the collection grow while it is
                   // being worked through.
                   Tween::KillAll(node);
                   for (int count = 0; count < 100; ++count)
                       Tween::MoveY(node, 5, 0.1f);
               }})
        .Call(Note('x'))
        .OnComplete(Note('y'));

    engine.Advance(1);

    // The error is logged and the sequence goes on to its next call, without which y would not
    // reach 5.
    EXPECT_EQ(engine.log.TakeErrors("Broken"), 1);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(node.LocalPosition().y, 5);
}

}
}
