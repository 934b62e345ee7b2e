/*
 * Loads, shares and releases assets through the resource and bundle managers, then reads their
 * reference counts. The fixture initializes the resource manager before a test body runs, and
 * game.Step lets asynchronous loads progress and pending releases take effect. A Ref does not keep
 * its target alive here, so one that turns false proves that something was destroyed. The closing
 * test checks the profiler's printed tree without the fixture.
 */
#include "BundlesOnDisk.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/resources/Profiler.h"

#include <limits>

namespace framework {
namespace {

// Returns the text of the Error that the step throws, or "no error" if it completes. Exceptions of
// other types pass through.
template <class Step>
std::string ErrorOf(Step step)
{
    try {
        step();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// The coroutine may stay suspended after its caller has moved on, so the characters behind address
// and the target of result must outlive the load.
Task<> AwaitLoad(std::string_view address, Ref<IResource>* result)
{
    const ResourceAwaiter awaiter = ResourceManager::Instance().LoadWithAwaiter(address);
    auto resource = co_await awaiter;
    *result = resource;
}

class Resources : public BundlesOnDisk {
protected:
    Resources() { resources.Initialize("Android", BundlePath, false, 8); }

    Ref<ABundle> BundleOf(std::string_view address) const { return resources.Find(address)->bundle; }

    ResourceManager& resources = ResourceManager::Instance();
    BundleManager& bundles = BundleManager::Instance();
};

TEST_F(Resources, TheLastHolderTakesDependenciesAndBundlesAlongAtTheEndOfTheFrame)
{
    const Ref<IResource> toast = resources.Load(Toast, false);
    EXPECT_EQ(resources.Load(Toast, false), toast);
    const Ref<Texture> sheet = resources.Load(Sheet, false)->GetAsset<Texture>();
    const Ref<Template> asset = toast->GetAsset<Template>();
    const Ref<ABundle> items = BundleOf(Toast);
    const Ref<ABundle> art = BundleOf(Coin);
    EXPECT_EQ(Holders(Toast), 2);
    EXPECT_EQ(Holders(Coin), 1);
    // One holder is the direct load above, the other came along with Toast.
    EXPECT_EQ(Holders(Sheet), 2);
    EXPECT_EQ(items->reference, 1);
    EXPECT_EQ(art->reference, 2);

    resources.Unload(toast);
    resources.Unload(Toast);
    // Both holds are given back by now, but destruction waits for the end of the frame.
    EXPECT_TRUE(asset);
    game.Step();

    EXPECT_FALSE(toast || asset || items || art || Holders(Coin));
    EXPECT_EQ(Holders(Sheet), 1);
    EXPECT_EQ(BundleOf(Sheet)->reference, 1);
    EXPECT_TRUE(sheet);
}

// The count goes 1, 0, 1 before the frame ends, so the pending release must heed the new holder,
// not the earlier zero.
TEST_F(Resources, WhatIsAskedForAgainWithinTheFrameIsKept)
{
    const Ref<Asset> asset = resources.Load(Coin, false)->GetAsset();
    resources.Unload(Coin);
    resources.Load(Coin, true);
    const Ref<ABundle> bundle = bundles.Load("items.ab");
    bundles.UnLoad(bundle);
    bundles.Load("items.ab");
    game.Step();

    EXPECT_TRUE(asset);
    EXPECT_EQ(Holders(Coin), 1);
    EXPECT_EQ(bundle->reference, 1);
}

TEST_F(Resources, APictureIsATextureUntilItIsReadAsASprite)
{
    const Ref<IResource> coin = resources.Load(Coin, false);
    const Ref<Texture> texture = coin->GetAsset<Texture>();
    ASSERT_TRUE(texture);
    EXPECT_FALSE(coin->Instantiate(true));

    const Ref<Sprite> sprite = coin->GetAsset<Sprite>();
    EXPECT_EQ(*sprite->texture->png, "pixels");
    EXPECT_EQ(coin->GetAsset<Sprite>(), sprite);
    // Reading the picture as a Sprite replaces the Texture handed out earlier, whose Refs are dead
    // from here on.
    EXPECT_FALSE(texture);
}

TEST_F(Resources, ACopyMayTakeOverItsMakersReference)
{
    Node& parent = Node::Create("Parent");
    parent.SetLocalX(10);
    const Ref<IResource> toast = resources.Load(Toast, false);
    // The parent stands at 10 and the copy's own x is 1. Passing false keeps that as a local
    // position, 10 + 1 = 11, while true below keeps 1 as the world position.
    const Ref<Node> plain = toast->Instantiate(parent, false);
    const Ref<Node> owning = toast->Instantiate(parent, true, true);
    EXPECT_EQ(plain->Position().x, 11);
    EXPECT_EQ(owning->Position().x, 1);

    plain->Destroy();
    game.Step(2);
    // Destroying the plain copy leaves the reference from Load alone. The owning copy took that
    // reference over and gives it back when destroyed.
    EXPECT_EQ(Holders(Toast), 1);
    owning->Destroy();
    game.Step(2);
    EXPECT_FALSE(toast);
}

// Toast needs Coin, so Coin answers first although it was asked for second. Those waiting for
// Toast follow in the order they asked, hence c, a, b.
TEST_F(Resources, AnAsynchronousLoadTellsAllWhoWaitOnceAndInOrder)
{
    std::string heard;
    const auto note = [&heard](char mark) {
        return ResourceCallback(Lifetime::Forever(), [&heard, mark](Ref<IResource>) { heard += mark; });
    };
    Ref<IResource> awaited;
    resources.LoadWithCallback(Toast, true, note('a'));
    resources.LoadWithCallback(Coin, true, note('c'));
    resources.LoadWithCallback(Toast, false, note('b'));
    engine::Run(Lifetime::Forever(), AwaitLoad(Toast, &awaited));
    EXPECT_FALSE(awaited);

    game.Step(20);
    EXPECT_EQ(heard, "cab");
    EXPECT_TRUE(awaited->GetAsset<Template>());

    awaited = nullptr;
    resources.LoadWithCallback(Toast, true, note('d'));
    engine::Run(Lifetime::Forever(), AwaitLoad(Coin, &awaited));
    EXPECT_EQ(heard, "cabd");
    EXPECT_EQ(awaited->Url(), Coin);
}

TEST_F(Resources, AnUnfinishedLoadIsHurriedByWhoeverNeedsItNow)
{
    const ResourceAwaiter coin = resources.LoadWithAwaiter(Coin);
    resources.Load(Toast, false);
    EXPECT_TRUE(resources.Find(Coin)->done);
    // Loading Toast at once forced its dependency Coin to finish, but whoever waits for Coin is
    // told on the next step.
    EXPECT_FALSE(coin.IsCompleted());
    game.Step();
    EXPECT_TRUE(coin.GetResult()->GetAsset<Sprite>());

    EXPECT_TRUE(resources.Load(Yin, true)->GetAsset<Template>());
}

TEST_F(Resources, ALoadGivenUpBeforeItFinishesNeverAnswers)
{
    const ResourceAwaiter awaiter = resources.LoadWithAwaiter(Toast);
    const Ref<ABundle> sheet = BundleOf(Sheet);
    resources.Unload(Toast);
    game.Step(20);

    EXPECT_FALSE(awaiter.IsCompleted());
    EXPECT_FALSE(Holders(Sheet) || sheet);
}

TEST_F(Resources, ABundleWaitsForItsDependencies)
{
    const Ref<ABundle> items = bundles.LoadAsync("items.ab");
    game.Step(2);
    EXPECT_TRUE(items->dependencies.at(0)->done);
    EXPECT_FALSE(items->done);
    game.Step();
    EXPECT_TRUE(items->done);
}

TEST_F(Resources, ABundleThatClosedItselfOpensAgainWhenTakenBack)
{
    const Ref<ABundle> sheet = bundles.LoadAsync("sheet.ab");
    ResourceLoaderConfig::Instance().SetEnabled(false);
    game.Step();
    bundles.UnLoad(sheet);
    // The record outlives this update with its assetBundle closed, so the next Load has to open it
    // again.
    bundles.Update();
    EXPECT_FALSE(sheet->assetBundle);

    EXPECT_TRUE(bundles.Load("sheet.ab")->LoadAsset(Sheet, {}));
}

// Yin and Yang need each other, so a load that first waited for finished dependencies would wait
// forever.
TEST_F(Resources, WhatDependsOnEachOtherLoadsAsynchronously)
{
    const ResourceAwaiter yin = resources.LoadWithAwaiter(Yin);
    game.Step(10);

    EXPECT_TRUE(yin.IsCompleted());
    EXPECT_TRUE(BundleOf(Yin)->done && BundleOf(Yang)->done && resources.Find(Yang)->done);
}

TEST_F(Resources, WhatDependsOnEachOtherLoadsAtOnce)
{
    EXPECT_TRUE(resources.Load(Yin, false)->GetAsset<Template>());
    EXPECT_EQ(BundleOf(Yin)->reference, 2);
    EXPECT_EQ(BundleOf(Yang)->reference, 2);
}

TEST_F(Resources, TheCountStopsRatherThanOverflow)
{
    resources.Load(Empty, false);
    resources.Find(Empty)->reference = std::numeric_limits<int>::max();
    resources.Load(Empty, false);
    EXPECT_EQ(Holders(Empty), std::numeric_limits<int>::max());
}

TEST_F(Resources, MisuseIsNamed)
{
    resources.Load(Empty, false);
    resources.Unload(Empty);
    // Both calls fall in the same frame, so the record still exists at zero and the second is
    // refused as an underflow, not as an unknown address.
    EXPECT_EQ(ErrorOf([&] { resources.Unload(Empty); }),
              fmt::format("Resource.ReduceReference() less than 0,url:{}.", Empty));
    EXPECT_EQ(ErrorOf([&] { resources.Unload("x"); }), "ResourceManager.Unload(),Unload [x] failed.");
    EXPECT_EQ(ErrorOf([&] { resources.Load("x", true); }), "ResourceAsync.Load() bundleUrl is null.");
    EXPECT_FALSE(resources.Load("x", false)->GetAsset<Sprite>());
    game.Step(3);
}

TEST(Profiler, PrintsItsTreeAndRefusesASecondStop)
{
    Profiler frame = Profiler::Create("frame");
    // This reference into the tree is used after frame gains another child, so adding children
    // must not move existing nodes.
    Profiler& rigs = frame.CreateChild("draw").CreateChild("rigs");
    frame.CreateChild("sound");
    rigs.Start();
    rigs.Stop();
    EXPECT_TRUE(frame.ToString().starts_with("\nframe\n|--draw\n|  |--rigs [Count: 1, Time: "));
    EXPECT_EQ(ErrorOf([&] { rigs.Stop(); }), "Profiler Stop error, repeat stop, name: rigs");

    frame.Reset();
    EXPECT_EQ(frame.ToString(), "\nframe\n|--draw\n|  |--rigs\n|--sound");
}

}
}
