/*
 * Plays clips of a small jointed figure and checks its poses, its drawing and the order of its
 * signals. The fixture acts as the asset source, reads the figure from text and builds an actor
 * whose player the tests drive. Listeners on the player's signals append to one string, which
 * Heard returns and empties. Time moves only when a test steps the engine, so each expected pose
 * follows from the clip's keys, the time scale and the time advanced.
 */
#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/draw/Painter.h"
#include "engine/rig/RigData.h"
#include "engine/rig/RigGraphic.h"
#include "engine/rig/RigRenderer.h"
#include "engine/scene/Template.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The muzzle is named before its parent, so reading must not depend on the order of bones. Keys
// for x and y are added to the bone's place at rest: under walk the arm stands at (6, 132).
constexpr const char* Figure = R"(
art: Figure
bones:
  muzzle: {parent: arm, at: [60, 0]}
  arm: {at: [0, 120]}
slots:
  gun: {bone: muzzle, sprite: part, order: 2}
  body: {sprite: part, order: 1, color: "#ff0000"}
clips:
  walk: {length: 1, bones: {arm: {x: [[0, 6]], y: [[0, 12]]}}}
  attack: {length: 0.25, events: [[0.22, hit]], bones: {arm: {angle: [[0, 0], [0.22, 90], [0.25, 0]]}}}
  hurt: {length: 0.5, bones: {arm: {x: [[0, 30]]}}, slots: {gun: {alpha: [[0, 0]]}}}
)";

class Rigs : public testing::Test, AssetSource {
protected:
    Rigs()
    {
        part.size = Vec2(10);
        // Each signal gets a sign before the clip or event name, so "+attack!hit=attack" reads as
        // started, event, completed; a minus stands for ended.
        for (auto [signal, label] :
             {std::pair(&player.started, "+"), {&player.event, "!"}, {&player.completed, "="}, {&player.ended, "-"}})
            signal->Add({&actor, [this, label](std::string_view name) { heard += label + std::string(name); }});
    }

    void Read(RigData& rig, const std::string& text)
    {
        const Data data = support::Yaml(text);
        Fields fields(data, *this);
        rig.ReadFields(fields);
    }

    Node& Make(const char* tree) { return Template(support::Yaml(tree), *this).Instantiate(); }

    // Bone 0 is the arm, although the text lists it second. Taking off its place at rest leaves
    // only what the clips add.
    Vec2 Arm() const { return player.BonePose(0).origin - Vec2(0, 120); }
    std::string Heard() { return std::exchange(heard, {}); }

    support::TestEngine engine;
    Sprite part;
    RigData figure;
    // Must come after the sprite and the figure: making the actor reads the figure and looks both
    // up through Find while the fixture is still being built.
    Node& actor = MakeActor();
    RigPlayer& player = actor.Get<RigRenderer>().Player();
    std::string heard;

private:
    Asset* Find(std::string_view /*kind*/, std::string_view name) override
    {
        if (name == "Figure")
            return &figure;
        // The rig names its sprite just "part"; the name of its art is put before it for the
        // lookup.
        return name == "Figure/part" ? &part : nullptr;
    }

    Node& MakeActor()
    {
        Read(figure, Figure);
        const char* tree =
            "{at: [5, 0], RigRenderer: {rig: Figure}, children: {Muzzle: {BoneFollower: {bone: muzzle}}}}";
        return Make(tree);
    }
};

TEST_F(Rigs, InALongFrameTheEventComesFirstWithTheMuzzleInItsPlace)
{
    Vec3 muzzle{0};
    player.event.Add({&actor, [&](std::string_view) { muzzle = actor.At("Muzzle").Position(); }});
    player.Play(0, "attack", false);
    // At this scale 0.005 seconds are enough for the whole clip of 0.25, so event and completion
    // fall into one frame.
    player.SetTimeScale(50);

    engine.Step(5);

    EXPECT_EQ(Heard(), "+attack!hit=attack");
    // At 0.22 the arm is turned by 90 degrees, so the muzzle's 60 points upwards: 120 + 60 = 180
    // rig units, which are 3 world units above the actor at x 5. The pose at the end of the frame
    // would have the angle back at 0.
    EXPECT_NEAR(Length(muzzle - Vec3(5, 3, 0)), 0, 0.001f);
}

TEST_F(Rigs, AReplacedClipEndsButNeitherFiresNorCompletes)
{
    player.Play(0, "attack", false);
    // Stops just short of the event at 0.22, so a hit heard afterwards would come from the
    // replaced clip.
    engine.Advance(0.2);
    player.Play(0, "walk", true);
    EXPECT_EQ(Heard(), "+attack-attack+walk");
    engine.Advance(2);
    EXPECT_EQ(Heard(), "=walk=walk");

    // Emptying the track from inside the event must end the clip there, although the 0.5 seconds
    // go past its length.
    player.event.Add({&actor, [&](std::string_view) { player.Empty(1, 0.1f); }});
    player.Play(1, "attack", false);
    engine.Advance(0.5);
    EXPECT_EQ(Heard(), "+attack!hit-attack");
}

TEST_F(Rigs, AClipSetByAListenerOfTheEndWins)
{
    player.ended.Add({&actor, [&](std::string_view) { player.Play(0, "hurt", false); }});
    player.Play(0, "attack", false);

    // Ending attack calls the listener, which plays hurt before this call is done. The outer call
    // must then give way, so walk never starts.
    player.Play(0, "walk", true);

    EXPECT_EQ(Heard(), "+attack-attack+hurt");
    EXPECT_EQ(player.ClipOn(0), "hurt");
}

TEST_F(Rigs, AttackFollowsAttackAtTheSamePaceAtAnyFrameRate)
{
    player.completed.Add({&actor, [&](std::string_view) { player.Play(0, "attack", false); }});
    player.SetTimeScale(2);
    for (const int rate : {30, 60, 144}) {
        engine.frameRate = rate;
        player.Play(0, "attack", false);
        engine.Advance(10);
        // Ten seconds at scale 2 hold 20 / 0.25 = 80 attacks, the last hit falling at 19.97. The
        // count is reached only if the time left over in a frame passes on to the next attack.
        EXPECT_EQ(std::ranges::count(Heard(), '!'), 80) << rate;
    }
}

TEST_F(Rigs, AnOverlayOverridesWhatItKeysAndLetsGoWhileTheBodyHolds)
{
    player.Play(0, "walk", false);
    player.Play(1, "hurt", false);
    player.SetTimeScale(2);
    engine.Advance(0.2);
    // After 0.4 of clip time x comes from hurt on track 1, while y, which hurt does not key, still
    // comes from walk.
    EXPECT_EQ(Arm(), Vec2(30, 12));

    engine.Advance(0.4);
    EXPECT_EQ(Heard(), "+walk+hurt=hurt-hurt=walk");
    // At 1.2 both clips are over. Track 1 has let go and reported its end; track 0 keeps its last
    // pose and reports only completion.
    EXPECT_EQ(Arm(), Vec2(6, 12));

    player.Empty(0, 0.4f);
    engine.Advance(0.1);
    // The fade runs on scaled time too: 0.1 * 2 is half of 0.4, so half of the 12 is left.
    EXPECT_NEAR(Arm().y, 6, 0.001f);
}

TEST_F(Rigs, ACopyDespawnedByAListenerComesBackClean)
{
    // Switching the actor off in the middle of playing must drop both tracks without any completed
    // or ended signal.
    player.event.Add({&actor, [&](std::string_view) { actor.SetActive(false); }});
    player.Play(0, "attack", false);
    player.Play(1, "hurt", false);
    player.SetTimeScale(50);
    engine.Step();

    actor.SetActive(true);
    engine.Advance(1);

    EXPECT_EQ(Heard(), "+attack+hurt!hit");
    EXPECT_EQ(Arm(), Vec2(0));
    EXPECT_EQ(player.TimeScale(), 1);
}

TEST_F(Rigs, SlotsAreDrawnInOrderOnTheirBonesUnlessFadedOut)
{
    Painter painter;
    const Pose standing{.origin = {500, 500}};
    player.Draw(painter, standing, {});
    ASSERT_EQ(painter.Quads().size(), 2U);
    EXPECT_EQ(painter.Quads()[0].brush.color, Color::Red);
    // The body is drawn first because of its lower order. The gun follows at its bone: 500 + 60
    // and 500 + 120.
    EXPECT_EQ(painter.Quads()[1].corners[0], Vec2(560, 620));

    // The key at time 0 makes the gun invisible at once, without a frame in between.
    player.Play(0, "hurt", false);
    painter.Clear();
    player.Draw(painter, standing, {});
    EXPECT_EQ(painter.Quads().size(), 1U);
}

TEST_F(Rigs, ARigGivenToADialogBeginsItsStartingClipAtTheChosenSpeed)
{
    Node& portrait = Make("RigGraphic: {clip: attack, loop: false}");
    RigPlayer& shown = portrait.Get<RigGraphic>().Player();
    shown.completed.Add({&portrait, [this](std::string_view clip) { heard += clip; }});
    engine.Step();

    // Set before there is a rig and kept when one arrives: 0.1 * 2.5 is exactly the clip's length
    // of 0.25.
    shown.SetTimeScale(2.5f);
    shown.SetRig(&figure);
    engine.Advance(0.1);

    EXPECT_EQ(Heard(), "attack");
}

TEST_F(Rigs, FaultyRigsAreRefusedWithTheReason)
{
    const std::pair<const char*, const char*> faults[] = {
        {"bones: {a: {parent: b}}", "no bone \"b\""},
        {"bones: {a: {parent: b}, b: {parent: a}}", "hangs on itself"},
        {"slots: {s: {sprite: Figure/part, bone: b}}", "no bone \"b\""},
        {"{art: Figure, slots: {s: {sprite: hat}}}", "no sprite \"Figure/hat\""},
        {"clips: {c: {length: 1, bones: {b: {}}}}", "no bone \"b\""},
        {"clips: {c: {length: 1, slots: {s: {}}}}", "no slot \"s\""},
        {"clips: {c: {length: 0}}", "length"},
        {"{bones: {a: {}}, clips: {c: {length: 1, bones: {a: {x: [[1, 0], [0, 0]]}}}}}", "order"}};
    for (const auto& [text, reason] : faults) {
        // A new rig for each text, so that nothing half read is carried into the next case.
        RigData rig;
        Guarded([&] { Read(rig, text); });
        EXPECT_EQ(engine.log.TakeErrors(reason), 1) << text;
    }
}

}
}
