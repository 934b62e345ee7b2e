/*
 * Chains two asynchronous loads: the root's callback makes the canvas and asks for the screen,
 * whose own callback keeps that canvas to use as the parent.
 */
#include "framework/samples/Demo_Callback.h"

#include "framework/resources/ResourceManager.h"

namespace framework {

void Demo_Callback::OnStart()
{
    UseBundlesBesideTheDataFolder();
    ResourceManager::Instance().LoadWithCallback(RootUrl, true, {this, &Demo_Callback::OnRootLoaded});
}

void Demo_Callback::OnRootLoaded(Ref<IResource> root)
{
    const auto show = [canvas = CreateCanvas(*root)](Ref<IResource> screen) { screen->Instantiate(*canvas, false); };
    ResourceManager::Instance().LoadWithCallback(ScreenUrl, true, {this, show});
}

}
