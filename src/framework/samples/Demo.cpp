/*
 * Sets up the resource manager for a sample and gives it its turns in the frame. Platform and
 * PrefixPath must be filled in before the first load, because GetFileUrl() builds each bundle's
 * path from PrefixPath; UseBundlesBesideTheDataFolder() does both steps in that order.
 */
#include "framework/samples/Demo.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "framework/resources/ResourceManager.h"

#include <filesystem>

namespace framework {

std::string Demo::GetFileUrl(std::string_view assetUrl) const
{
    return fmt::format("{}/{}", PrefixPath, assetUrl);
}

std::string Demo::GetPlatform() const
{
    const std::string_view platform = Application::Platform();
    if (platform == "Windows" || platform == "iOS" || platform == "Android")
        return std::string(platform);
    throw Error("未支持的平台:{0}", platform); // Unsupported platform.
}

std::string Demo::DataFolder()
{
    return Assets::PathOf("Samples/Assets");
}

std::string Demo::StreamingFolder()
{
    return Assets::PathOf("Samples");
}

void Demo::UseBundlesBesideTheDataFolder()
{
    Platform = GetPlatform();
    // There is no slash at the join, so "Assets.." counts as one folder name, which the next ".."
    // cancels: ".../Samples/Assets" leads to ".../Samples/AssetBundle". This works on the text
    // alone, and no such folder need exist.
    const auto folder = std::filesystem::absolute(DataFolder() + "../../AssetBundle").lexically_normal();
    PrefixPath = fmt::format("{}/{}", folder.generic_string(), Platform);
    InitializeResources();
}

void Demo::InitializeResources()
{
    const auto fileUrl = [demo = Ref<Demo>(this)](std::string_view assetUrl) { return demo->GetFileUrl(assetUrl); };
    ResourceManager::Instance().Initialize(Platform, fileUrl, false, 0);
}

Ref<Node> Demo::CreateCanvas(IResource& root)
{
    root.Instantiate();
    // The canvas is looked up by name, so the root must have been instantiated first.
    return Scene::Current().FindNode("Canvas");
}

void Demo::Update()
{
    ResourceManager::Instance().Update();
}

void Demo::LateUpdate()
{
    ResourceManager::Instance().LateUpdate();
}

}
