/*
 * Carries out what synchronous and asynchronous resources share: taking a bundle by address,
 * turning the loaded asset into nodes, and letting go again. LoadBundle takes one reference on the
 * bundle through BundleManager, and UnLoad gives it back after the asset has been dropped. The
 * Instantiate overloads read the asset as a Template, return null when there is none, and pass the
 * new node through HandOver.
 */
#include "framework/resources/AResource.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/resources/AutoUnload.h"
#include "framework/resources/BundleManager.h"
#include "framework/resources/ResourceManager.h"

namespace framework::inline ResourceFramework {

Ref<Node> AResource::Instantiate(bool autoUnload)
{
    const Ref<Template> source = GetAsset<Template>();
    return source ? &HandOver(source->Instantiate(), autoUnload) : nullptr;
}

Ref<Node> AResource::Instantiate(Vec3 position, Vec3 rotation, bool autoUnload)
{
    const Ref<Template> source = GetAsset<Template>();
    if (!source)
        return nullptr;

    // The copy stays inactive until it is placed, so nothing in it becomes active at the
    // template's own position.
    Node& copy = source->InstantiateInactive();
    copy.SetPosition(position);
    copy.SetAngles(rotation);
    copy.SetActive(true);
    return &HandOver(copy, autoUnload);
}

Ref<Node> AResource::Instantiate(Node& parent, bool instantiateInWorldSpace, bool autoUnload)
{
    const Ref<Template> source = GetAsset<Template>();
    if (!source)
        return nullptr;
    if (!instantiateInWorldSpace)
        return &HandOver(source->Instantiate(&parent), autoUnload);

    Node& copy = source->InstantiateInactive();
    copy.SetParent(&parent, Keep::WorldPosition);
    copy.SetActive(true);
    return &HandOver(copy, autoUnload);
}

Node& AResource::HandOver(Node& copy, bool autoUnload)
{
    if (autoUnload)
        copy.Add<AutoUnload>().resource = this;
    return copy;
}

void AResource::UnLoad()
{
    // BundleFor throws before anything is cleared, so a resource without a bundle is left as it
    // was.
    ABundle& held = BundleFor("Resource.UnLoad");
    Clear();
    BundleManager::Instance().UnLoad(&held);
    bundle = nullptr;
}

// Dependencies are finished before this resource loads its own asset. With two asynchronous
// resources A and B that need each other, a call on A reaches B, whose visit back to A returns at
// once; B then loads, and A after it.
void AResource::FreshAsyncAsset()
{
    // The flag ends the walk where assets depend on each other.
    if (done || std::exchange(isFreshening, true))
        return;

    for (const Ref<AResource>& dependency : dependencies)
        dependency->FreshAsyncAsset();
    isFreshening = false;
    if (!done && dynamic_cast<AResourceAsync*>(this))
        LoadAsset();
}

void AResource::LoadBundle(bool async)
{
    if (url.empty())
        throw Error("Resource.Load() url is null.");
    if (bundle)
        throw Error("Resource.Load() bundle not null.");

    const UrlMap<std::string>& bundleNames = ResourceManager::Instance().ResourceBunldeDic;
    const auto bundleName = bundleNames.find(url);
    if (bundleName == bundleNames.end())
        throw Error("{}.Load() bundleUrl is null.", async ? "ResourceAsync" : "Resource");
    bundle = BundleManager::Instance().LoadInternal(bundleName->second, async);
}

ABundle& AResource::BundleFor(std::string_view operation) const
{
    if (!bundle)
        throw Error("{}() bundle is null.", operation);
    return *bundle;
}

// Marks the resource done first, so callbacks see it finished, and detaches them before emitting,
// so one that subscribes during the call joins a fresh signal.
void AResource::Finish()
{
    done = true;
    std::exchange(finishedCallback, {}).Emit(this);
}

void AResource::Clear()
{
    UnloadAsset();
    awaiter.reset();
    finishedCallback = {};
}

// A picture is a texture until somebody wants it as a sprite.
Asset* AResource::GetAssetFor(std::string_view kind)
{
    Asset* current = GetAsset().Get();
    if (kind != Sprite::Kind || dynamic_cast<Sprite*>(current))
        return current;

    // The sprite is fetched before the texture is let go, so a failed lookup keeps the texture.
    if (Asset* sprite = LoadSprite()) {
        UnloadAsset();
        asset = sprite;
    }
    return asset.Get();
}

Asset* AResource::LoadSprite()
{
    return bundle ? bundle->LoadAsset(url, Sprite::Kind) : nullptr;
}

// A template stays until its bundle closes.
void AResource::UnloadAsset()
{
    if (asset && !dynamic_cast<Template*>(asset.Get()))
        Assets::Current().Unload(*asset);
    asset = nullptr;
}

}
