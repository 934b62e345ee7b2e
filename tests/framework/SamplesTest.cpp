/*
 * Plays the sample scenes as a user would, by tapping their buttons and reading the pictures,
 * models and log entries that result. The fixture serves as the finger as well as the test, and
 * its Step override advances the engine it owns. Start has to come first in a test, since it
 * creates the scene that the node paths refer to.
 */
#include "app/App.h"
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/resources/ResourceManager.h"
#include "framework/samples/Demo_Await_Async.h"
#include "framework/samples/TestUI.h"
#include "support/ContentDirectory.h"
#include "support/Finger.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using support::NodeAt;

constexpr std::string_view Model = "Assets/AssetBundle/Model/GeBuLin/GeBuLin.prefab";
constexpr int FramesToLoad = 30;

class Samples : public testing::Test, public support::Finger {
protected:
    void Step(int frames = 1) override { game.Step(frames); }

    // The platform must be set before the scene is loaded, because the samples check it as they
    // start. The frames stepped afterwards give asynchronous loading time to finish, so callers
    // find the scene ready.
    Node& Start(std::string_view scene, std::string platform = "Android")
    {
        app::RegisterComponents();
        Application::System().platform = std::move(platform);
        Node& root = Scene::Current().Load(Assets::Need<Template>(fmt::format("Samples/{}", scene)));
        Step(FramesToLoad);
        return root;
    }

    static const std::string& TextureOn(std::string_view path)
    {
        return NodeAt(path).Get<RawImage>().GetTexture()->name;
    }

    support::TestEngine game{{.contentDirectory = support::ContentDirectory()}};
};

TEST_F(Samples, TheButtonsStepThroughAllPicturesAndStartOver)
{
    Start("Demo_Callback");
    // Eleven presses take each button past its last picture. Icons run from 40 to 49, so press 10
    // shows 40 again; bears run from 1 to 8, so press 8 shows 1; backgrounds alternate between 1
    // and 2.
    for (int press = 0; press < 11; ++press) {
        Tap("ChangeIcon");
        Tap("ChangeBear");
        Tap("ChangeBackground");
        EXPECT_TRUE(TextureOn("Icon").ends_with(fmt::format("_{}.png", 40 + press % 10)));
        EXPECT_TRUE(NodeAt("Bear").Get<Image>().GetSprite()->name.ends_with(fmt::format("_{}.png", 1 + press % 8)));
        EXPECT_TRUE(TextureOn("Background").ends_with(fmt::format("_0{}.jpg", 1 + press % 2)));
    }
}

TEST_F(Samples, TheModelIsLoadedOnceAndUnloadedWithItsCopy)
{
    Start("Demo_Coroutine");
    Tap("LoadModel");
    Tap("LoadModel");
    EXPECT_EQ(NodeAt("ModelRoot").ChildCount(), 1);

    const Ref<AResource> resource = ResourceManager::Instance().Find(Model);
    TestUI& screen = NodeAt("Canvas").GetInChildren<TestUI>();
    // No step lies between unloading and loading, so the resource is taken back before its release
    // is carried out and ends with one holder.
    screen.OnUnloadModel();
    screen.OnLoadModel();
    Step();
    EXPECT_EQ(resource->reference, 1);
    EXPECT_TRUE(NodeAt("ModelRoot").GetInChildren<Image>().GetSprite());

    // The second tap finds nothing left to unload and must do no harm.
    Tap("UnloadModel");
    Tap("UnloadModel");
    EXPECT_FALSE(resource);
    EXPECT_EQ(NodeAt("ModelRoot").ChildCount(), 0);
}

TEST_F(Samples, TheAwaitingSampleShowsItsCubeAndOnRequestTheScreen)
{
    auto& demo = Start("Demo_Await_Async", "Linux").Get<Demo_Await_Async>();
    EXPECT_TRUE(support::FindNode("Cube"));
    EXPECT_FALSE(support::FindNode("Canvas"));

    demo.Run(demo.Initialize());
    Step(FramesToLoad);
    EXPECT_TRUE(CanTap("Canvas/LoadModel"));
}

TEST_F(Samples, AnUnsupportedPlatformStopsAtTheStart)
{
    Start("Demo_Callback", "Linux");
    EXPECT_EQ(game.log.TakeErrors("未支持的平台:Linux"), 1);
    EXPECT_FALSE(support::FindNode("Canvas"));
}

}
}
