/*
 * Checks contacts, sweeping and pushing between boxes. Touchers write down whom they met and may
 * run a callback at that moment, and the fixture makes bullets, monsters and bars out of them.
 * Just two pairs of tags are allowed to meet, bullets with monsters and monsters with bars, so
 * monsters pass through one another. Changes to nodes take effect in the next step, which is why
 * the tests step before they look.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

class Toucher : public Component, public ContactListener {
public:
    // Empties the record as it reads it, so the next look shows new contacts alone.
    std::string Take() { return std::exchange(met, {}); }
    BoxCollider& Collider() const { return GetNode().Get<BoxCollider>(); }
    float X() const { return GetNode().Position().x; }

    std::function<void(BoxCollider&)> onContact = [](BoxCollider&) {};

private:
    // A trigger contact is noted as a bare name and a solid one with an exclamation mark, so the
    // expected strings also tell which kind it was.
    void OnTriggerBegin(BoxCollider& other) override { Note(other, " "); }
    void OnCollisionBegin(BoxCollider& other) override { Note(other, "! "); }

    void Note(BoxCollider& other, const char* mark)
    {
        // Written before the callback runs, as that may switch off or move either node.
        met += other.GetNode().name + mark;
        onContact(other);
    }

    std::string met;
};

class Collisions : public testing::Test {
protected:
    Collisions()
    {
        Physics::LetMeet("Bullet", "Monster");
        Physics::LetMeet("Monster", "Bar");
    }

    static Toucher& Make(std::string name, std::string tag, Vec2 at, Vec2 size)
    {
        Node& node = Node::Create(std::move(name));
        node.tag = std::move(tag);
        node.SetPosition({at, 0});
        node.Add<BoxCollider>().size = size;
        return node.Add<Toucher>();
    }

    static Toucher& Monster(std::string name, Vec2 at)
    {
        Toucher& monster = Make(std::move(name), "Monster", at, {1, 2});
        monster.GetNode().Add<Body>();
        return monster;
    }

    static Toucher& Bullet(Vec2 at, Vec2 velocity, Vec2 size = Vec2(0.2f))
    {
        Toucher& bullet = Make("bullet", "Bullet", at, size);
        bullet.Collider().trigger = true;
        bullet.GetNode().Add<Body>().velocity = velocity;
        return bullet;
    }

    // Three bars with narrow gaps. A monster that touches them stands at x = 0.75 or -0.75.
    static Node& Gate()
    {
        Node& gate = Node::Create("Gate");
        // Bars of height 3 placed 3.1 apart leave gaps of 0.1. Half a bar's width, 0.25, and half
        // a monster's, 0.5, make the distance of 0.75.
        for (const float y : {-3.1f, 0.0f, 3.1f})
            Make("bar", "Bar", {0, y}, {0.5f, 3}).GetNode().SetParent(&gate);
        return gate;
    }

    // A plain change of position, which physics treats as movement that can be stopped or can
    // push, unlike Teleport.
    static void Move(Node& node, Vec2 way) { node.SetPosition(node.Position() + Vec3(way, 0)); }

    support::TestEngine test;
};

TEST_F(Collisions, EachEnablingBeginsContactsWithAllItOverlapsNearestFirst)
{
    Toucher& far = Monster("far", {2, 0});
    Monster("near", {1.5f, 0});
    Monster("outside", {4, 0});
    Toucher& blast = Bullet({0, 0}, {0, 0}, {4, 4});
    Bullet({-1, 0}, {0, 0});
    test.Step(3);
    // The blast reaches from -2 to 2. It overlaps both monsters but not the one that begins at
    // 3.5, and it reports the nearer first although that one was made later. Three steps bring one
    // contact each.
    EXPECT_EQ(blast.Take(), "near far ");
    EXPECT_EQ(far.Take(), "bullet ");

    // Off and on without a step between still counts as a new enabling, so both contacts begin
    // again.
    blast.Collider().SetEnabled(false);
    blast.Collider().SetEnabled(true);
    test.Step(3);
    EXPECT_EQ(blast.Take(), "near far ");

    far.GetNode().SetActive(false);
    far.GetNode().SetActive(true);
    test.Step(3);
    // Just the monster that was switched on again is new; the lasting contact with the other is
    // not repeated.
    EXPECT_EQ(blast.Take(), "far ");
}

TEST_F(Collisions, ABulletMeetsMonstersWhereAndInTheOrderThatItPassesThem)
{
    Monster("third", {8, 0});
    Monster("first", {2, 0});
    Monster("beside", {4, 1.2f});
    Monster("second", {5, 0});
    for (const int frameRate : {10, 30, 144}) {
        test.frameRate = frameRate;
        Toucher& bullet = Bullet({0, 0}, {100, 0});
        bullet.onContact = [&](BoxCollider& other) {
            // The callback sees the bullet where it touched, at 0.5 + 0.1 before the monster's
            // centre, not where the frame ends. At 10 frames a second it covers 10 units per step
            // and passes the three monsters in one.
            EXPECT_NEAR(bullet.X(), other.GetNode().Position().x - 0.6f, 0.001f);
        };
        test.Advance(0.5);
        EXPECT_EQ(bullet.Take(), "first second third ");
        EXPECT_NEAR(bullet.X(), 50, 0.01f);
    }
}

TEST_F(Collisions, ACallbackMayDespawnAndReuseAnything)
{
    Toucher& first = Monster("first", {2, 0});
    Toucher& second = Monster("second", {4, 0});
    Toucher& third = Monster("third", {6, 0});
    Toucher& fourth = Monster("fourth", {8, 0});
    Toucher& bullet = Bullet({0, 0}, {100, 0});
    first.onContact = [&](BoxCollider&) {
        // The second monster lies further along the same sweep, so it must drop out of contacts
        // that may already have been found. The hundred new ones make the set of colliders grow in
        // the middle of it.
        second.GetNode().SetActive(false);
        for (int more = 0; more < 100; ++more)
            Monster("spawned", {0, 50});
    };
    third.onContact = [&](BoxCollider&) {
        bullet.GetNode().SetActive(false);
        bullet.GetNode().SetPosition({-30, 0, 0});
        // Ends the sweep that was under way, so the fourth monster is not hit. The next step flies
        // on from -30 and covers 10 units, which gives -20.
        bullet.GetNode().SetActive(true);
    };

    test.frameRate = 10;
    test.Step(2);
    EXPECT_EQ(bullet.Take(), "first third ");
    EXPECT_EQ(second.Take() + fourth.Take(), "");
    EXPECT_NEAR(bullet.X(), -20, 0.001f);
}

TEST_F(Collisions, TheGateHoldsMonstersAtAnyPaceAndTheyDoNotHoldEachOther)
{
    Gate();
    // From a crawl to a stride far longer than the bars are thick, which has to be swept to be
    // stopped at all.
    for (const Vec2 stride : {Vec2(-0.01f, 0), Vec2(-0.3f, 0.004f), Vec2(-20, -0.004f)})
        for (const float y : {0.0f, 1.55f}) {
            Toucher& monster = Monster("monster", {2, y});
            for (int frame = 0; frame < 200; ++frame) {
                test.Step();
                ASSERT_GE(monster.X(), 0.75f);
                Move(monster.GetNode(), stride);
            }
            test.Step();
            EXPECT_NEAR(monster.X(), 0.75f, 0.01f);
            // The gate stops x alone. A drift of 200 * 0.004 = 0.8 along it goes through, without
            // catching on the gaps.
            EXPECT_NEAR(monster.GetNode().Position().y, y + 200 * stride.y, 0.001f);
            if (stride.y == 0) {
                // At 1.55 the monster spans a gap and touches two bars. Each is met once, however
                // many frames it pushes against them.
                EXPECT_EQ(monster.Take(), y == 0 ? "bar! " : "bar! bar! ");
            }
        }
}

TEST_F(Collisions, AMovingGatePushesMonstersAheadOrAsideButAJumpSweepsNothing)
{
    Node& gate = Gate();
    Toucher& monster = Monster("monster", {-1, 0});
    for (int frame = 0; frame < 10; ++frame) {
        test.Step();
        Move(gate, {-0.9f, 0});
    }
    test.Step();
    // The gate has gone to -9 and stands 0.75 behind the monster, pushing it ahead.
    EXPECT_NEAR(monster.X(), -9.75f, 0.01f);

    // A leap of 11 units in one frame is no push, so the monster between the two places stays
    // where it was.
    gate.SetPosition({-20, 0, 0});
    test.Step();
    EXPECT_NEAR(monster.X(), -9.75f, 0.01f);

    monster.GetNode().Get<Body>().Teleport({-25, 0, 0});
    test.Step();
    EXPECT_EQ(monster.X(), -25);

    // The bars drop in on its head.
    for (float y = 10; y >= 0; y -= 0.25f) {
        gate.SetPosition({-25.1f, y, 0});
        test.Step();
    }
    // The bars come down 0.1 left of its centre, so the shortest way out is to the right: -25.1 +
    // 0.75. Its height does not change.
    EXPECT_NEAR(monster.X(), -24.35f, 0.01f);
    EXPECT_EQ(monster.GetNode().Position().y, 0);
}

TEST_F(Collisions, ABoxFollowsAMirroredAndTurnedNode)
{
    Toucher& box = Make("box", "", {10, 0}, {2, 1});
    box.Collider().offset = {1, 0};
    // The offset box spans 0 to 2 in its own x. The mirrored scale makes that -4 to 0, and the
    // quarter turn then stands it upright.
    box.GetNode().SetScale({-2, 2});
    box.GetNode().SetAngle(90); // Now from 9 to 11 across, and from -4 to 0 up.

    EXPECT_LT(Length(box.Collider().ClosestPoint({0, -3}) - Vec2(9, -3)), 0.001f);
    EXPECT_LT(Length(box.Collider().ClosestPoint({20, 5}) - Vec2(11, 0)), 0.001f);
    EXPECT_EQ(Physics::ColliderAt({10.5f, -3.5f}), &box.Collider());
    EXPECT_EQ(Physics::ColliderAt({10.5f, 0.5f}), nullptr);

    Toucher& front = Make("front", "", {10, -3}, {2, 2});
    // Both boxes contain the point, and the smaller z is in front.
    front.GetNode().SetLocalZ(-1);
    EXPECT_EQ(Physics::ColliderAt({10.5f, -3.5f}), &front.Collider());
}

}
}
