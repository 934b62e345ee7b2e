/*
 * Checks particles, camera feedback and bars by what they put on the screen. A test builds its
 * nodes from YAML through Make, advances the engine's clock and reads back the quads that
 * DrawWorld hands to a Painter. The fixture is its own asset source, so whatever sprite a template
 * names, it gets the same 10 by 10 dot. Positions count from the middle of the screen, where one
 * world unit spans 60.
 */
#include "engine/assets/Sprite.h"
#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/FeedbackSet.h"
#include "engine/effects/HealthBar.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ProgressBar.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Effects : public testing::Test, AssetSource {
protected:
    Effects()
    {
        dot.size = Vec2(10);
        dot.pivot = Vec2(5);
    }

    Node& Make(const char* yaml) { return Template(support::Yaml(yaml), *this).Instantiate(); }

    // In screen units from the middle of the screen.
    std::vector<Rect> Drawn() const
    {
        Painter painter;
        DrawWorld(painter);
        std::vector<Rect> drawn;
        const Vec2 middle = camera.WorldToScreen(Vec2(0));
        for (const Quad& quad : painter.Quads())
            drawn.push_back({quad.corners[0] - middle, quad.corners[2] - middle});
        return drawn;
    }

    Asset* Find(std::string_view, std::string_view) override { return &dot; }

    // Declared before the engine, so the sprite outlives it; the engine in turn comes before the
    // camera, whose node is created with the engine already up.
    Sprite dot;
    support::TestEngine test;
    Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(Effects, ParticlesFlyAlikeAtAnyFrameRateAndFollowATurnedNode)
{
    for (const int frameRate : {30, 144}) {
        test.frameRate = frameRate;
        Node& node = Make(R"(
            at: [1, 0]
            ParticleSystem: {emitters: {one: {sprite: dot, life: 1, spread: 0, speed: 200, gravity: 800, rise: 100}}})");
        // After half a second x is 60 for the node plus 200 * 0.5, so 160, and y is -800 * 0.5 *
        // 0.5 / 2 = -100. The rise of 100 * 0.5 = 50 runs along z and does not show yet.
        test.Advance(0.5);
        ASSERT_EQ(Drawn().size(), 1);
        EXPECT_LT(Length(Drawn()[0].Center() - Vec2(160, -100)), 0.01f);

        // The tilt turns the fall into depth and the rise into y = 50, so particles already in
        // flight move with their node. Their height stays 10 because they keep facing the camera.
        node.SetAngles({-90, 0, 0});
        EXPECT_LT(Length(Drawn()[0].Center() - Vec2(160, 50)), 0.01f);
        EXPECT_NEAR(Drawn()[0].Size().y, 10, 0.01f);
        // Takes this round's particle off the screen, or the next round would count two.
        node.SetActive(false);
    }
}

TEST_F(Effects, ASystemStopsOnceAfterItsLastParticleAndLeavesTheRulesDiceAlone)
{
    Random::Seed(5);
    const float roll = Random::Value();
    Random::Seed(5);

    // The particles of b are born at 0, 0.25 and 0.5 and live for 0.5, so at 0.95 just the third
    // is left. It dies at 1.0, and that is when the system stops.
    Node& node = Make(
        "ParticleSystem: {emitters: {a: {sprite: dot, life: 0.1}, b: {sprite: dot, count: 3, rate: 4, life: 0.5}}}");
    auto& system = node.Get<ParticleSystem>();
    int stops = 0;
    system.stopped.Add({&node, [&] { ++stops; }});

    for (int use = 0; use < 2; ++use) {
        test.Advance(0.95);
        EXPECT_EQ(Drawn().size(), 1);
        EXPECT_EQ(stops, use);
        test.Advance(1);
        EXPECT_EQ(stops, use + 1);
        // Switching the node off and on starts the system afresh, so the second round sees the
        // same timing and one more stop.
        node.SetActive(false);
        node.SetActive(true);
    }

    system.loop = true;
    test.Advance(100.1);
    EXPECT_EQ(Drawn().size(), 2);
    EXPECT_EQ(stops, 2);
    // Had the particles drawn from Random, this would no longer be the first value after seed 5.
    EXPECT_EQ(Random::Value(), roll);
}

TEST_F(Effects, ParticlesBelowACanvasAreDrawnInTheInterfaceAlone)
{
    Node& canvas = Make(R"(
        Canvas: {}
        children: {Sale: {CanvasParticles: {}, ParticleSystem: {emitters: {one: {sprite: dot, at: [20, 0]}}}}})");
    canvas.At("Sale").SetPosition({5, 5, 0});
    EXPECT_EQ(Drawn().size(), 0);

    Painter painter;
    Canvas::DrawAll(painter);
    ASSERT_EQ(painter.Quads().size(), 1);
    // The node stands at 5, the particle 20 further right, and the dot's pivot takes 5 off again:
    // (5 + 20 - 5, 5 - 5). Interface units are not multiplied by 60.
    EXPECT_EQ(painter.Quads()[0].corners[0], Vec2(20, 0));
}

TEST_F(Effects, ABarrageShakesNoHarderThanOneBlastFlashesSeldomAndComesToRestInAPause)
{
    auto& blast = Make("FeedbackSet: {shake: 12, flash: '#ffffff', flashSeconds: 0.01}").Get<FeedbackSet>();
    float widest = 0;
    std::size_t flashes = 0;
    for (int frame = 0; frame < 120; ++frame) {
        for (int play = 0; play < 20; ++play)
            blast.Play();
        // Nothing else in this scene draws in the world, so each quad is a flash. 2400 plays may
        // add up to no more than six.
        flashes += Drawn().size();
        test.Step();
        widest = std::max(widest, std::abs(camera.Shake().x) * 60);
    }
    EXPECT_GT(widest, 6);
    EXPECT_LE(widest, 12);
    EXPECT_EQ(flashes, 6);

    // With game time standing still, the shake has to run down on a clock that the time scale does
    // not stop.
    Time::SetScale(0);
    test.Advance(0.3);
    EXPECT_EQ(camera.Shake(), Vec2(0));
}

TEST_F(Effects, AHealthBarShowsAfterABlowTrailsItAndHidesAgain)
{
    auto& bar = Make("HealthBar: {track: dot, fill: dot}").Get<HealthBar>();
    bar.UpdateBar(10, 0, 10, false);
    EXPECT_EQ(Drawn().size(), 0);

    bar.UpdateBar(4, 0, 10, true);
    ASSERT_EQ(Drawn().size(), 3);
    // The trail lies beneath the fill and still reaches towards the old value of 10, while the
    // fill has already dropped to 4.
    EXPECT_GT(Drawn()[1].max.x, Drawn()[2].max.x + 40);
    test.Advance(1);
    EXPECT_EQ(Drawn().size(), 2);
    test.Advance(2);
    EXPECT_EQ(Drawn().size(), 0);

    bar.UpdateBar(-3, 0, 10, true);
    bar.Initialize();
    EXPECT_EQ(Drawn().size(), 0);
    bar.alwaysVisible = true;
    EXPECT_EQ(Drawn().size(), 2);
}

TEST_F(Effects, AProgressBarEmptiesFromTheRightAndFillsAgain)
{
    auto& bar = Make(R"(
        ProgressBar: {}
        children: {HealthBar Foreground: {SpriteRenderer: {sprite: dot, mode: Sliced, size: [2, 0.5]}}})")
                    .Get<ProgressBar>();

    // A range of no width comes first, to show that dividing by it leaves nothing behind that
    // spoils the next update.
    bar.UpdateBar(0, 0, 0);
    // (15 - 10) / (30 - 10) is a quarter of the 120 wide bar, so 30 units remain at its left end.
    bar.UpdateBar(15, 10, 30);
    EXPECT_NEAR(Drawn().at(0).min.x, -60, 0.01f);
    EXPECT_NEAR(Drawn().at(0).max.x, -30, 0.01f);
    bar.Reset();
    EXPECT_NEAR(Drawn().at(0).max.x, 60, 0.01f);
}

}
}
