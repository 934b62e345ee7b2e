/*
 * Loads the root and then the screen in one task, as the screen needs the canvas that comes with
 * the root; the manager is set up beforehand.
 */
#include "framework/samples/Demo_Coroutine.h"

#include "framework/resources/ResourceManager.h"

namespace framework {

void Demo_Coroutine::OnStart()
{
    UseBundlesBesideTheDataFolder();
    Run(Initialize());
}

Task<> Demo_Coroutine::Initialize()
{
    const Ref<IResource> root = ResourceManager::Instance().Load(RootUrl, true);
    co_await WaitFor(*root);
    const Ref<Node> canvas = CreateCanvas(*root);

    const Ref<IResource> screen = ResourceManager::Instance().Load(ScreenUrl, true);
    co_await WaitFor(*screen);
    screen->Instantiate(*canvas, false);
}

}
