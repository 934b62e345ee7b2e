/*
 * Spawns copies of a template from pools, returns them at once or after a delay, and checks which
 * copy comes out next. It also checks the singleton base, whose instance may be placed by hand or
 * made on first use. Destroying and delayed returns take effect as the engine steps, so the tests
 * advance it before they look.
 */
#include "framework/pool/Pool.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/pool/PoolManager.h"
#include "support/TestEngine.h"
#include "support/Yaml.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

class Pools : public testing::Test {
protected:
    // The pool and its copies are named after the last part only: CoinPool and Coin(Copy)001.
    Pools() { coin.name = "Items/Coin"; }

    support::TestEngine test;
    Template coin{support::Yaml("{children: {Shine: {}}}"), Assets::Current()};
    Node& screen = Node::Create("Screen");
};

TEST_F(Pools, AReturnedCopyDropsItsWorkAndIsHandedOutAgain)
{
    Node& copy = *PoolManager::Spawn(coin);
    EXPECT_EQ(copy.Path(), "(Singleton) PoolManager/CoinPool/Coin(Copy)001");
    copy.SetParent(&screen);
    Tween::MoveX(copy.At("Shine"), 100, 1);
    PoolManager::Despawn(copy, 0.5f);

    PoolManager::Despawn(copy);
    // A second return must change nothing: were the copy stored twice, the two spawns below would
    // both hand it out.
    PoolManager::Despawn(copy);
    EXPECT_EQ(screen.ChildCount(), 0);
    EXPECT_EQ(PoolManager::Spawn(coin, {1, 2, 3}), &copy);
    EXPECT_NE(PoolManager::Spawn(coin), &copy);
    // Long enough for the tween and the return due after half a second, had the early return not
    // ended both.
    test.Advance(1);

    EXPECT_TRUE(copy.IsActiveInScene());
    EXPECT_EQ(copy.At("Shine").Position(), Vec3(1, 2, 3));
}

TEST_F(Pools, APoolForgetsACopyThatIsDestroyedWithItsScreen)
{
    Node& lost = *PoolManager::Spawn(coin);
    const Ref<Node> rescued = PoolManager::Spawn(coin);
    const Pool& pool = *PoolManager::GetPool(lost);
    lost.SetParent(&screen);
    rescued->SetParent(&screen);

    screen.Destroy();
    // Comes between Destroy and the step that carries it out, which is how this copy leaves the
    // screen in time.
    PoolManager::Despawn(*rescued);
    test.Step();

    EXPECT_EQ(pool.totalCount(), 1);
    PoolManager::DeactivatePool(coin);
    EXPECT_EQ(PoolManager::Spawn(coin), rescued.Get());
}

TEST_F(Pools, ALimitedPoolRunsDryUntilADelayedReturnIsDue)
{
    PoolManager::CreatePool(coin, 1, true, 1);
    Node& only = *PoolManager::Spawn(coin);
    PoolManager::Despawn(only, 1);

    test.Advance(0.9);
    // The one copy is still out at 0.9 of its 1 second, and the limit allows no second, so the
    // answer is null.
    EXPECT_EQ(PoolManager::Spawn(coin), nullptr);
    test.Advance(0.2);
    EXPECT_EQ(PoolManager::Spawn(coin), &only);
}

class Manager : public MonoSingleton<Manager> {
public:
    Manager* seenDuringCreation = nullptr;

private:
    // Instance must already find this object here; making another would run OnCreate again without
    // end.
    void OnCreate() override { seenDuringCreation = &Instance(); }
};

TEST(MonoSingleton, IsFoundWhileBeingCreatedAndMadeAnewOnceDestroyed)
{
    support::TestEngine test;
    const Ref<Manager> placed = &Node::Create("Placed").Add<Manager>();
    EXPECT_EQ(placed->seenDuringCreation, placed.Get());

    placed->GetNode().Destroy();
    test.Step();
    const Manager& made = Manager::Instance();

    EXPECT_EQ(made.seenDuringCreation, &made);
    EXPECT_TRUE(made.GetNode().survivesSceneLoads);
    // The destroyed instance is no longer found, and Instance added exactly one.
    EXPECT_EQ(Scene::Current().FindAll<Manager>().size(), 1u);
}

}
}
