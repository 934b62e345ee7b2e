/*
 * Puts heroes into an Arena and checks aiming, the different weapons, energy, health, death and
 * reuse from the pool. A test usually picks a hero by level, may replace his table row through
 * Retrain, spawns dummies and advances time, then reads lost health or what is in flight under
 * effectRoot. He stands near (-6, 1.5), from which the distances in the tests are measured. Heroes
 * come from a pool, so references to one stay usable across a change.
 */
#include "game/battle/Hero.h"

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/rig/RigData.h"
#include "engine/rig/RigRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "game/battle/Bullet.h"
#include "game/battle/Monster.h"
#include "game/battle/Plane.h"
#include "game/battle/TipBubble.h"
#include "game/data/GlobalExcelData.h"
#include "game/save/LocalData.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::Arena;

constexpr int BeamHero = 3;
constexpr int BlastHero = 5;
constexpr int TwinHero = 7;
constexpr int AirStrikeHero = 8;

int Lost(const Role& role)
{
    return role.maxHp() - role.health;
}

// The saved merge level decides which hero is fielded, so it has to be written before the change.
void ChangeHero(int level)
{
    LocalData::SetMergeLevel(level);
    Arena::Game().ChangeHomePlayer();
}

// Gives the hero his own row with some changes, so that a test does not hang on today's balance.
void Retrain(const std::function<void(HeroConfigExcelItem&)>& change)
{
    // Works on a copy, so the shared table keeps its values for later tests.
    HeroConfigExcelItem row = *GlobalExcelData::GetHeroConfig(Arena::TheHero().id);
    change(row);
    Arena::TheHero().Init(row, true);
}

// The result is a snapshot. Take a new one after time has advanced, because shots start and end in
// between.
template <class T>
std::vector<T*> InFlight()
{
    return Arena::Game().effectRoot->AllInChildren<T>();
}

TEST(Hero, EveryHeroHitsWhatStandsAnywhereInTheLanes)
{
    Arena arena(1, {.frameRate = 30});
    for (int level = 1; level <= GameConstant::MaxMergeLevel; ++level) {
        ChangeHero(level);
        // The lanes at height 8 lie 6.5 above the hero, so Pythagoras gives the horizontal reach
        // there. With a range of 10 that is about 7.6, so farX is about 1.5; the 0.1 keeps the
        // target just inside. A range below 6.5 would give NaN.
        const float farX = -6 + std::sqrt(std::pow(Arena::TheHero().attackRange, 2.0f) - 6.5f * 6.5f) - 0.1f;
        for (const Vec2 at : {Vec2(farX, 8), Vec2(farX, -2), Vec2(-4, 8), Vec2(-4, -2), Vec2(-4.5, 1.5), Vec2(0, 3)}) {
            Arena::ClearField();
            const Monster& monster = Arena::Spawn(Arena::Dummy("Soap"), at);
            EXPECT_TRUE(arena.TryAdvanceUntil([&] { return Lost(monster) > 0; }, 3))
                << "hero " << level << " misses " << at.x << ", " << at.y;
            Arena::ClearField();
            // Gives shots still under way time to end, so that they cannot count as hits for the
            // next position.
            arena.Advance(1.1);
        }
    }
}

TEST(Hero, AimsAtTheNearestMonsterInRangeThatHasLanded)
{
    Arena arena;
    // A tenth beyond the range, so the hero has nothing to aim at and stays idle.
    Arena::Spawn(Arena::Dummy(), {-6 + Arena::TheHero().attackRange + 0.1f, 1.5});
    arena.Advance(0.5);
    EXPECT_EQ(Arena::TheHero().state, RoleState::idle);

    Arena::Spawn(Arena::Dummy(), {-3, 1.5}).Droping = true;
    Arena::Spawn(Arena::Dummy(), {1, 1.5});
    // The closest one, 3 away, is still dropping and does not count. This one and the next are
    // both about 5.4 away, closer than the one at 7, and the tie goes to the one spawned first.
    const Monster& first = Arena::Spawn(Arena::Dummy(), {-1, 3.5});
    Arena::Spawn(Arena::Dummy(), {-1, -0.5});
    arena.Step();
    EXPECT_EQ(Arena::TheHero().attackTarget.Get(), &first);
}

TEST(Hero, FiresAFanFromEachMuzzleInEachSalvo)
{
    Arena arena(TwinHero, {.frameRate = 144});
    Retrain([](auto& row) {
        row.AttackInterval = 0.5f;
        row.BulletNumberV = 3;
        row.BulletAngleV = 10;
        row.BulletNumberH = 2;
        row.ShootTimeRatio = 0.5f;
    });
    Arena::Spawn(Arena::Dummy(), {4, 1.5});

    arena.AdvanceUntil([] { return !InFlight<Bullet>().empty(); });
    const double firstSalvo = Time::Now();
    const std::vector<Bullet*> fan = InFlight<Bullet>();
    // Three directions from two muzzles make six bullets. They are listed muzzle by muzzle, so 0
    // to 2 form one fan, and 4 is the middle of the other and parallel to 1.
    ASSERT_EQ(fan.size(), 6U);
    EXPECT_NEAR(fan[0]->GetNode().Angle() - fan[1]->GetNode().Angle(), 10, 0.01);
    EXPECT_NEAR(fan[1]->GetNode().Angle() - fan[2]->GetNode().Angle(), 10, 0.01);
    EXPECT_NEAR(fan[4]->GetNode().Angle(), fan[1]->GetNode().Angle(), 0.01);

    arena.AdvanceUntil([] { return InFlight<Bullet>().size() == 12; }, 1);
    // The shooting part of the attack is 0.5 * 0.5 = 0.25 seconds, and two salvos share it, which
    // puts them 0.125 apart.
    EXPECT_NEAR(Time::Now() - firstSalvo, 0.125, 0.01);

    // A volley ends with the attack.
    arena.AdvanceUntil([] { return InFlight<Bullet>().size() > 12; }, 1);
    Arena::TheHero().Move();
    const std::size_t fired = InFlight<Bullet>().size();
    // Slightly longer than the gap between salvos, so a salvo that outlived the attack would show
    // up as additional bullets.
    arena.Advance(0.14);
    EXPECT_LE(InFlight<Bullet>().size(), fired);
}

TEST(Hero, HoldingTheButtonDoublesTheFireUntilTheEnergyIsSpent)
{
    Arena arena;
    Retrain([](auto& row) {
        row.AttackInterval = 0.5f;
        row.BulletNumberV = row.BulletNumberH = 1;
    });
    int shots = 0;
    Arena::TheHero().GetNode().GetInChildren<RigRenderer>().Player().event.Add(
        {Lifetime::Forever(), [&](std::string_view) { ++shots; }});

    Arena::Game().shootButtonTouchDown = true;
    arena.Advance(2);
    // An interval of 0.5 means four shots in two seconds, and holding the button doubles that to
    // eight. No monster is needed for this.
    EXPECT_NEAR(shots, 8, 1);
    EXPECT_NEAR(Arena::Game().energy, 50, 0.1);
    EXPECT_TRUE(Arena::TheHero().attackSpeedUpEffect().IsRunning());

    // While free time lasts, firing costs nothing, so the energy is still 50 after 0.9 seconds.
    Arena::Game().freeEnergyTime = 1;
    arena.Advance(0.9);
    EXPECT_NEAR(Arena::Game().energy, 50, 0.1);

    // A tenth of a second is still free, then the remaining 50 run out at 25 a second. The hero
    // goes idle although the button is still held, and releasing it refills the energy.
    arena.Advance(3);
    EXPECT_EQ(Arena::Game().energy, 0);
    EXPECT_EQ(Arena::TheHero().state, RoleState::idle);
    EXPECT_FALSE(Arena::TheHero().attackSpeedUpEffect().IsRunning());

    Arena::Game().shootButtonTouchDown = false;
    arena.Advance(1);
    EXPECT_NEAR(Arena::Game().energy, 50, 0.1);
}

TEST(Hero, ABlastHurtsAllThatItCoversOnce)
{
    Arena arena(BlastHero);
    Retrain([](auto& row) {
        row.Damage = 100;
        row.CritProbability = 0;
        row.BulletNumberV = row.BulletNumberH = row.BulletPenetrate = 1;
    });
    const Monster& struck = Arena::Spawn(Arena::Dummy(), {2, 1.5});
    const Monster& beside = Arena::Spawn(Arena::Dummy(), {3, 2.5});
    const Monster& afar = Arena::Spawn(Arena::Dummy(), {9, 1.5});

    arena.AdvanceUntil([&] { return Lost(struck) > 0; });
    // Stops the attack, so that a second shot cannot add to the damage of the first.
    Arena::TheHero().Move();
    arena.Advance(0.3);
    // The monster that was struck loses 100 and not 200: the direct hit and the blast must not
    // both count.
    EXPECT_NEAR(Lost(struck), 100, 5);
    EXPECT_NEAR(Lost(beside), 100, 5);
    EXPECT_EQ(Lost(afar), 0);
}

TEST(Hero, TheBeamBurnsAllInRangeAndGoesOutWithItsHero)
{
    Arena arena(BeamHero);
    Hero& hero = Arena::TheHero();
    const auto& light = hero.GetNode().At("Rig/Muzzle/Cone").Get<SpriteRenderer>();
    // Far off the hero's horizontal line but about 6.8 away, which shows that distance decides and
    // not direction.
    const Monster& near = Arena::Spawn(Arena::Dummy(), {-2, 7});
    const Monster& edge = Arena::Spawn(Arena::Dummy(), {-6 + hero.attackRange - 0.1f, 1.5});
    const Monster& beyond = Arena::Spawn(Arena::Dummy(), {-6 + hero.attackRange + 0.1f, 1.5});

    arena.AdvanceUntil([&] { return Lost(near) > 0; });
    EXPECT_GT(Lost(edge), 0);
    EXPECT_EQ(Lost(beyond), 0);
    EXPECT_GT(light.GetColor().a, 0);
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(AudioName::射击音效2));

    // The hero is sent away with his beam burning. When he returns to an empty field as the same
    // pooled object, neither light nor sound may be left over.
    ChangeHero(1);
    Arena::ClearField();
    ChangeHero(BeamHero);
    arena.Advance(0.2);
    ASSERT_EQ(&Arena::TheHero(), &hero);
    EXPECT_EQ(light.GetColor().a, 0);
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(AudioName::射击音效2));
}

TEST(Hero, EachPlaneBombsAMonsterOfItsOwnAndOnlyOneFliesAtHome)
{
    Arena arena(AirStrikeHero);
    Retrain([](auto& row) { row.BulletNumberV = 3; });
    const Monster& high = Arena::Spawn(Arena::Dummy(), {-1, 7});
    const Monster& low = Arena::Spawn(Arena::Dummy(), {0, -1});

    arena.Step();
    // Three planes for two monsters: the first two must not share a target, or one monster would
    // go unharmed.
    EXPECT_EQ(InFlight<Plane>().size(), 3U);
    Arena::TheHero().Move();
    arena.AdvanceUntil([] { return InFlight<Plane>().empty(); }, 2);
    EXPECT_GT(Lost(high), 0);
    EXPECT_GT(Lost(low), 0);

    Arena::GoHome();
    arena.AdvanceUntil([] { return !InFlight<Plane>().empty(); });
    EXPECT_EQ(InFlight<Plane>().size(), 1U);
}

TEST(Hero, ComesBackWithTheHealthThatWasSaved)
{
    Arena arena;
    Hero& hero = Arena::TheHero();
    const int full = hero.maxHp();
    EXPECT_EQ(full, 3 * Arena::Game().levelConfig->HpBase);

    const int patchedUp = CeilToInt(0.3f * static_cast<float>(full));
    // A saved -1 stands for no value and gives full health, too much is cut to full, and 0 is
    // patched up to 30 percent, rounded up. Other values are taken as they are. The outcome is
    // also written back to the save.
    for (const auto& [saved, expected] : {std::pair{-1, full}, {full + 1, full}, {0, patchedUp}, {7, 7}}) {
        LocalData::SetPlayerHealth(saved);
        hero.Init(*GlobalExcelData::GetHeroConfig(1), false);
        EXPECT_EQ(hero.health, expected) << "saved " << saved;
        EXPECT_EQ(LocalData::PlayerHealth(), expected);
    }
}

TEST(Hero, DiesOnlyInBattleAndRisesOnlyByRevive)
{
    Arena arena;
    Hero& hero = Arena::TheHero();
    // Outside battle even a blow of full strength leaves 1 health and does not change the state.
    // That last point is what the single hit below takes away.
    for (const GameState state : {GameState::合成, GameState::关卡结算}) {
        Arena::Game().state = state;
        hero.BeAttack(hero.maxHp());
        EXPECT_EQ(hero.health, 1);
        EXPECT_EQ(Arena::Game().state, state);
    }

    Arena::Game().state = GameState::战斗;
    hero.BeAttack(1);
    EXPECT_EQ(LocalData::PlayerHealth(), 0);
    EXPECT_EQ(Arena::Game().state, GameState::关卡结算);

    // A dead hero must ignore both calls, or he would be walking about when the fail screen opens.
    // That screen comes with a delay and is asked for once.
    hero.Move();
    hero.Idle();
    EXPECT_EQ(Arena::Asked("OpenFail"), 0);
    arena.Advance(3);
    EXPECT_EQ(hero.state, RoleState::dead);
    EXPECT_EQ(Arena::Asked("OpenFail"), 1);

    hero.Revive(true);
    EXPECT_EQ(hero.state, RoleState::idle);
    EXPECT_EQ(LocalData::PlayerHealth(), hero.maxHp());
    EXPECT_EQ(Arena::Game().state, GameState::战斗);
}

TEST(Hero, TakenFromThePoolAgainHeIsAsGoodAsNew)
{
    Arena arena;
    Hero& hero = Arena::TheHero();
    const int children = hero.GetNode().ChildCount();
    // Leaves as many traces as possible before the change: an open bubble, a running heal effect
    // and a death. Fetching the hero again must undo them, along with the rig's shift and its
    // colour fill.
    hero.tipBubble->ShowEnergyTip();
    hero.healEffect().GetNode().SetActive(true);
    hero.BeAttack(hero.health);
    arena.Step(3);

    ChangeHero(2);
    ChangeHero(1);

    ASSERT_EQ(&Arena::TheHero(), &hero);
    const auto& rig = hero.GetNode().GetInChildren<RigRenderer>();
    EXPECT_EQ(hero.GetNode().ChildCount(), children);
    EXPECT_EQ(hero.state, RoleState::idle);
    EXPECT_FALSE(hero.tipBubble->isTiping());
    EXPECT_FALSE(hero.healEffect().IsRunning());
    EXPECT_EQ(rig.GetNode().LocalPosition().x, 0);
    EXPECT_EQ(rig.Properties().fillPhase, 0);
}

TEST(Hero, RefusesARigThatLacksOneOfHisClips)
{
    const Arena arena;
    const auto playerOf = [](const Role& role) { return &role.GetNode().GetInChildren<RigRenderer>().Player(); };
    EXPECT_NO_THROW(Arena::TheHero().Validate());

    // A monster's rig stands in for one without the hero's clips.
    playerOf(Arena::TheHero())->SetRig(playerOf(Arena::Spawn(Arena::Dummy(), {0, 0}))->Rig());
    EXPECT_THROW(Arena::TheHero().Validate(), Error);
}

TEST(Hero, HisHealBubbleUsesABagAtHomeOrLeadsToTheShop)
{
    Arena arena;
    Arena::GoHome();
    LocalData::SetPropCount(PropType::医疗包, 0);
    Hero& hero = Arena::TheHero();
    hero.BeAttack(hero.maxHp() / 2);
    arena.Step(2);
    const Node& icon = hero.GetNode().At("TipBubble/HealTip/Root/Icon");
    ASSERT_TRUE(icon.IsActiveInScene());
    // One bubble serves both tips, so the bomb tip is refused while the heal tip is showing.
    EXPECT_FALSE(hero.tipBubble->ShowBombTip());

    const Vec2 bubble = Camera::Main().WorldToScreen(Vec2(icon.Position()));
    // The bubble stands in the world beneath the UI, so a tap taken by an image on the canvas must
    // not reach it.
    Node& cover = Node::Create("Cover", &Scene::Current().FindAll<Canvas>().front()->GetNode());
    cover.SetSize(Vec2(3000));
    cover.Add<Image>().SetTakesTaps(true);
    arena.TapAt(bubble);
    EXPECT_EQ(Arena::Asked("OpenPropShop"), 0);

    cover.SetActive(false);
    arena.TapAt(bubble);
    EXPECT_EQ(Arena::Asked("OpenPropShop"), 1);
    // Without a bag the tap leads to the shop and heals nothing, so the tip stays.
    EXPECT_TRUE(icon.IsActiveInScene());

    LocalData::SetPropCount(PropType::医疗包, 2);
    // A tap 300 beside the bubble must not use up a bag: of the two, one is left after the tap
    // that follows.
    arena.TapAt(bubble + Vec2(300, 0));
    arena.TapAt(bubble);
    arena.Advance(4);
    EXPECT_FALSE(icon.IsActiveInScene());
    EXPECT_EQ(LocalData::GetPropCount(PropType::医疗包), 1);
    EXPECT_EQ(hero.health, hero.maxHp());
}

}
}
