/*
 * Plays small animations written as YAML on a banner with one child, and checks the values they
 * set and the events they fire. Frames are a tenth of a second long, so that several events, or
 * several rounds of a loop, fall into one frame.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Banner final : Component {
    void ListHandlers(Handlers& handlers) override
    {
        handlers.Add("Ring", &Banner::Ring);
        handlers.Add("Hide", &Banner::Hide);
    }

    void Ring() { ++rings; }
    void Hide() { GetNode().SetActive(false); }

    int rings = 0;
};

class Animations : public testing::Test {
protected:
    Node& Make(const std::string& states)
    {
        ComponentRegistry::Add<Banner>();
        // The child's rest pose matters: the expected values below combine it with the animated
        // ones.
        const std::string rest = "{Banner: {}, CanvasGroup: {}, children: {Star: {at: [10, 20], scale: 2}}, ";
        return Template(support::Yaml(rest + "Animator: {states: {" + states + "}}}"), Assets::Current()).Instantiate();
    }

    support::TestEngine engine;
};

TEST_F(Animations, TheDefaultStateStartsOverAtEveryEnableAndItsHandlerMayHideIt)
{
    Node& banner = Make(R"(Show: {length: 1, events: [[0.98, Ring], [0.99, Hide], [1, Ring]], nodes: {
        .: {alpha: [[0, 0], [1, 1, Linear]]},
        Star: {y: [[0, -20], [1, 0, Linear]], scale: [[0, 0.5]], active: [[0, false], [0.4, true]]}}})");
    Node& star = banner.At("Star");
    engine.frameRate = 10;

    for (int showing = 1; showing <= 2; ++showing) {
        banner.SetActive(true);
        EXPECT_EQ(banner.Get<CanvasGroup>().Alpha(), 0);
        // Applied at once, before any frame has passed: 0.5 times the rest scale of 2 gives 1.
        EXPECT_EQ(star.Scale(), Vec2(1));

        engine.Advance(0.3);
        EXPECT_FALSE(star.IsActive());
        engine.Advance(0.2);
        EXPECT_TRUE(star.IsActive());
        // Halfway through, y is -10 from its rest at 20, which gives 10.
        EXPECT_NEAR(Length(star.AnchoredPosition() - Vec2(10, 10)), 0, 0.001f);

        engine.Advance(1);
        EXPECT_FALSE(banner.IsActive());
        // One more ring for each showing: the event at 0.98 fires, then Hide ends the state before
        // the ring at 1 can.
        EXPECT_EQ(banner.Get<Banner>().rings, showing);
    }
}

TEST_F(Animations, ALoopFiresInEveryRoundAndLeavesTheNodeAtRest)
{
    Node& package = Make("Idle: {length: 1}, Shake: {length: 0.04, loop: true, events: [[0.02, Ring]], nodes: {Star: "
                         "{angle: [[0, 9]]}}}");
    auto& animator = package.Get<Animator>();
    engine.frameRate = 10;

    package.SetActive(false);
    // Chosen while the node is inactive, the state must still be the one that plays once it is
    // enabled.
    animator.Play("Shake");
    package.SetActive(true);
    engine.Advance(1);
    // One second holds 25 rounds of 0.04, so a frame of 0.1 spans two and a half of them and must
    // fire an event for each.
    EXPECT_EQ(package.Get<Banner>().rings, 25);
    EXPECT_EQ(package.At("Star").Angle(), 9);

    animator.Play("Idle");
    // Idle does not mention the star, so the angle goes back because Shake was left.
    EXPECT_EQ(package.At("Star").Angle(), 0);
}

TEST_F(Animations, FaultyStatesAreRefused)
{
    // In turn: a child that does not exist, alpha on a node without a CanvasGroup, an unknown
    // property, an unknown handler and an event after the end.
    for (const char* state : {"nodes: {Moon: {x: [[0, 1]]}}", "nodes: {Star: {alpha: [[0, 1]]}}",
                              "nodes: {Star: {spin: [[0, 1]]}}", "events: [[1, Fly]]", "events: [[2, Ring]]"})
        EXPECT_THROW(Make(fmt::format("Show: {{length: 1, {}}}", state)), ContentError) << state;
}

}
}
