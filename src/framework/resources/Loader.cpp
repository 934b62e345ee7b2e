/*
 * Serves the game's loads through the one resource manager, which the first load sets up.
 * LoadWithCallback() and Load() both pass through MayLoad(), which runs OnInit() once and then
 * turns away an address that no bundle lists, unless the manager is in editor mode. They share one
 * Binding, with the path prefix and the flag of that first use.
 */
#include "framework/resources/Loader.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "framework/resources/ResourceManager.h"

namespace framework {
namespace {

constexpr std::uint64_t BundleOffset = 8;

struct Binding {
    std::string stringBuilder = fmt::format("{}/AssetBundle/{}/", Assets::StreamingFolder(), Loader::Platform);
    std::size_t prefixIndex = stringBuilder.size();
    bool initChannel = false;
};

}

void Loader::LoadWithCallback(std::string_view assetName, ResourceCallback callback)
{
    if (MayLoad(assetName))
        ResourceManager::Instance().LoadWithCallback(assetName, true, std::move(callback));
}

Node& Loader::Instantiate(std::string_view assetName, Node* parent)
{
    return LoadAsset<Template>(assetName)->Instantiate(parent);
}

std::string Loader::GetFileUrl(std::string_view assetUrl)
{
    Binding& binding = Static<Binding>();
    // Cutting back to the prefix drops the address of the call before, so ".../Android/a.ab"
    // becomes ".../Android/b.ab" in the same buffer.
    return binding.stringBuilder.erase(binding.prefixIndex).append(assetUrl);
}

void Loader::OnInit()
{
    const bool editor = ResourceLoaderConfig::Instance().IsEditorLoadAsset;
    ResourceManager::Instance().Initialize(Platform, GetFileUrl, editor, BundleOffset);
}

bool Loader::MayLoad(std::string_view assetName)
{
    // The flag is set before OnInit() runs, so the set-up is tried once, even if it throws.
    if (!std::exchange(Static<Binding>().initChannel, true))
        OnInit();

    const ResourceManager& manager = ResourceManager::Instance();
    return manager.IsEditor() || manager.ResourceBunldeDic.contains(assetName);
}

Ref<IResource> Loader::Load(std::string_view assetName)
{
    return MayLoad(assetName) ? ResourceManager::Instance().Load(assetName, false) : nullptr;
}

}
