/*
 * Sets up the manager and shows a cube in OnStart(), which must have run before Initialize() is
 * called. That task awaits the root, makes the canvas from it and then asks for the screen, which
 * needs the canvas as its parent.
 */
#include "framework/samples/Demo_Await_Async.h"

#include "engine/scene/Template.h"
#include "framework/resources/ResourceManager.h"

namespace framework {

void Demo_Await_Async::OnStart()
{
    Platform = GetPlatform();
    PrefixPath = fmt::format("{}/AssetBundle/{}", StreamingFolder(), Platform);
    Log::Info("{}", PrefixPath);
    InitializeResources();

    const Ref<IResource> cube = ResourceManager::Instance().Load("Assets/AssetBundle/Prefabs/Cube.prefab", false);
    cube->Instantiate()->name = cube->GetAsset<Template>()->ShortName();
}

Task<> Demo_Await_Async::Initialize()
{
    const ResourceAwaiter rootLoad = ResourceManager::Instance().LoadWithAwaiter(RootUrl);
    auto root = co_await rootLoad;
    const Ref<Node> canvas = CreateCanvas(*root);

    const ResourceAwaiter screenLoad = ResourceManager::Instance().LoadWithAwaiter(ScreenUrl);
    auto screen = co_await screenLoad;
    screen->Instantiate(*canvas, false);
}

}
