/*
 * Checks the life of nodes and components, the clock, the placing of rectangles and work posted
 * from other threads. A test builds nodes, steps the engine and looks at the outcome. Diarist
 * components append their callbacks to one shared story, so its text shows the order of calls;
 * TakeStory empties it, and each expectation covers only what happened since the last one.
 */
#include "engine/scene/Scene.h"
#include "engine/Prelude.h"
#include "engine/core/GameThread.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using support::TestEngine;

// Writes each of its callbacks into a story.
class Diarist : public Component {
public:
    static std::string TakeStory() { return std::exchange(Static<std::string>(), {}); }

    std::function<void()> onUpdate = [] {};

private:
    static void Note(std::string_view what) { Static<std::string>() += fmt::format("{} ", what); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void LateUpdate() override { Note("late"); }
    void Update() override
    {
        Note("update");
        onUpdate();
    }
};

TEST(Scene, CallbacksWaitForAnActiveNodeAndOnlyEnableRepeats)
{
    TestEngine test;
    Node& parent = Node::Create("Parent");
    // Switched off before the child exists, so the child has not been active even once.
    parent.SetActive(false);
    const Ref<Diarist> diarist = &Node::Create("Child", &parent).Add<Diarist>();
    test.Step();
    EXPECT_EQ(Diarist::TakeStory(), "");

    parent.SetActive(true);
    // Both come inside SetActive itself, while start waits for the next frame.
    EXPECT_EQ(Diarist::TakeStory(), "create enable ");
    test.Step();
    parent.SetActive(false);
    parent.SetActive(true);
    test.Step();
    EXPECT_EQ(Diarist::TakeStory(), "start update late disable enable update late ");

    // Takes effect during the next step: until then the reference holds, and the node still gets
    // one full round of updates.
    parent.Destroy();
    EXPECT_TRUE(diarist);
    test.Step();
    EXPECT_EQ(Diarist::TakeStory(), "update late disable destroy ");
    EXPECT_FALSE(diarist);
    EXPECT_THROW(diarist->GetNode(), Error);
    EXPECT_EQ(Scene::Current().NodeCount(), 0u);
}

TEST(Scene, AnErrorInOneUpdateSparesTheOthers)
{
    TestEngine test;
    int updates = 0;
    Node::Create("Faulty").Add<Diarist>().onUpdate = [] { throw Error("boom"); };
    Node::Create("Sound").Add<Diarist>().onUpdate = [&] { ++updates; };

    test.Step(2);

    EXPECT_EQ(updates, 2);
    // One error for each of the two frames, so a component that throws is updated again in the
    // next.
    EXPECT_EQ(test.log.TakeErrors("boom"), 2);
}

TEST(Scene, UpdatesGoOnAtTimeScaleZeroButNotWithoutFocus)
{
    TestEngine test;
    int updates = 0;
    Node::Create("Node").Add<Diarist>().onUpdate = [&] { ++updates; };

    // One frame of five seconds: its delta is cut to the maximum, but the real time checked at the
    // end counts it in full.
    test.running.Step(5);
    EXPECT_EQ(Time::Delta(), Time::MaxDelta);

    Time::SetScale(0);
    test.Step();
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_GT(Time::Delta(Clock::Unscaled), 0);

    test.running.LoseFocus();
    test.Advance(1);
    // One update from the long frame and one at scale 0; the second without focus adds none.
    EXPECT_EQ(updates, 2);
    EXPECT_GT(Time::RealTime(), 6);
}

TEST(Scene, RectanglesAndPositionsFollowTheirParent)
{
    TestEngine test;
    Node& parent = Node::Create("Parent");
    Node& strip = Node::Create("Strip", &parent);
    strip.SetAnchors({{0, 1}, {1, 1}});
    strip.SetEdgeOffsets({{10, -50}, {-10, 0}});
    // The parent has no size yet, so the edges lie at the offsets themselves: y runs from -50 to
    // 0, its middle at -25.
    EXPECT_EQ(strip.Position(), Vec3(0, -25, 0));

    parent.SetSize({200, 400});
    parent.SetScale(2);
    parent.SetLocalPosition({1000, 0, 1});
    EXPECT_EQ(strip.Size(), Vec2(180, 50));
    // The top edge is at 200, so the strip's middle is at 175, doubled by the scale to 350. Its
    // size stays in unscaled units: 200 - 10 - 10 = 180.
    EXPECT_EQ(strip.Position(), Vec3(1000, 350, 1));

    strip.SetParent(nullptr, Keep::WorldPosition);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(strip.Position(), Vec3(1000, 350, 1));
}

TEST(Scene, PostedStepsRunOnTheGameThreadUnlessTheirOwnerHasGone)
{
    TestEngine test;
    Scope kept;
    Scope dropped;
    std::vector<std::thread::id> ranOn;
    const auto note = [&] { ranOn.push_back(std::this_thread::get_id()); };

    // The capture is evaluated here, before the new thread starts, so it names this thread's game.
    // Joining makes sure that both steps are posted before one of the lives ends.
    std::thread([&, game = GameThread::Current()] {
        game.Post(kept.Life(), note);
        game.Post(dropped.Life(), note);
    }).join();
    // Ends the life that the second step was posted with, so only the first is run.
    dropped.Renew();
    test.Step();

    EXPECT_EQ(ranOn, std::vector{std::this_thread::get_id()});
}

}
}
