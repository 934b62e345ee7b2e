/*
 * Checks the coins, damage numbers, board effects and crates that EffectFactory spawns. A test
 * spawns through the factory, moves the arena's clock past the end of the motion, then reads the
 * saved coins, the nodes left under the parent and the dialogs asked for. The times matter, since
 * a coin counts on arrival and a finished effect can be handed out again.
 */
#include "engine/draw/WorldText.h"
#include "engine/ui/Canvas.h"
#include "game/battle/EffectFactory.h"
#include "game/items/MergeEffect.h"
#include "game/save/LocalData.h"
#include "support/Arena.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using support::Arena;

struct Items : testing::Test {
    Arena arena;
    // Declared after the arena because members are built in order, and this one looks up a Canvas
    // in the current scene.
    Node& screen = Node::Create("Screen", &Scene::Current().FindAll<Canvas>().front()->GetNode());
};

TEST_F(Items, OnlyASingleCoinCreditsAndOnlyOnArrival)
{
    const BigInt before = LocalData::CoinCount();
    EffectFactory::SpawnGameCoin(FlyCoinType::单个, 70, Vec3(0));
    EffectFactory::SpawnGameCoin(FlyCoinType::多个, 500, Vec3(0));
    EffectFactory::SpawnGamePackage(Vec3(0));

    arena.Advance(1);
    EXPECT_EQ(LocalData::CoinCount(), before);
    // The coin lands between 1 and 1.15 seconds. Of the 70 and the 500, the balance gains just the
    // 70.
    arena.Advance(0.15);
    EXPECT_EQ(LocalData::CoinCount(), BigInt(before + 70));
    EXPECT_EQ(Arena::Game().gamingCoins, 0) << "no wave was running";
    EXPECT_EQ(Arena::Asked("OnPackageArrived"), 1);
    EXPECT_EQ(Arena::Game().effectRoot->ChildCount(), 0);
}

TEST_F(Items, AReusedDamageNumberLooksLikeANewOne)
{
    EffectFactory::SpawnDamageNumber(1500, true, {1, 2, 0});
    const auto& text = Arena::Game().effectRoot->GetInChildren<WorldText>();
    EXPECT_EQ(text.GetText(), "1.5k");
    EXPECT_EQ(text.FontSize(), 10);
    arena.Advance(0.55);
    EXPECT_FALSE(text.IsRunning());

    // The text found above is read again here, so these checks pass only if the same object is
    // reused with its size, color and scale set afresh.
    EffectFactory::SpawnDamageNumber(7, false, {1, 2, 0});
    EXPECT_EQ(text.FontSize(), 7);
    EXPECT_EQ(text.GetColor(), Color::White);
    EXPECT_EQ(text.GetNode().Scale(), Vec2(1));
    // Given (1, 2, 0), the number starts 3 higher and with z lowered by 0.5.
    EXPECT_EQ(text.GetNode().Position(), Vec3(1, 5, -0.5));
}

TEST_F(Items, TheBoardsEffectsPlayOutAndReturnTimeAfterTime)
{
    int shown = 0;
    for (const bool withAction : {true, false}) {
        MergeEffect& merge = EffectFactory::SpawnMergeEffect(Vec3(0), 2, screen, 1);
        if (withAction)
            merge.showNewImageAction = {&screen, [&] { ++shown; }};
        EffectFactory::SpawnBuyEffect(Vec3(0), screen);
        EffectFactory::SpawnSaleEffect(Vec3(0), screen);
        EffectFactory::SpawnCoinFlyText(1200, screen, 0.3f);
        EXPECT_TRUE(support::FindNode("MergeEffect/LeftImage"));
        EXPECT_EQ(support::TextAt("CoinFlyTextItem"), "+1.2k");

        arena.Advance(1);
        // Still 1 after the second pass, which sets no action: a reused effect must not run the
        // one from the first pass.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(screen.ChildCount(), 0);
    }
}

TEST_F(Items, ACrateFliesInBobsAndOpensItsDialogWhenTapped)
{
    // The second big crate comes after one was tapped away, so it must start from the same place
    // as a new one.
    for (const bool isBig : {true, false, true}) {
        EffectFactory::SpawnAirDrop(isBig, screen);
        Node& crate = screen.Child(0);
        EXPECT_EQ(crate.LocalPosition(), Vec3(700, 400, 0));
        arena.Advance(2);
        EXPECT_NEAR(crate.LocalPosition().y, 100, 4);
        arena.Advance(1);
        EXPECT_NEAR(crate.LocalPosition().y, 0, 4);

        arena.Tap(crate);
        EXPECT_EQ(screen.ChildCount(), 0);
    }
    EXPECT_EQ(Arena::Asked("OpenBigAirDrop"), 2);
    EXPECT_EQ(Arena::Asked("OpenSmallAirDrop"), 1);
}

}
}
