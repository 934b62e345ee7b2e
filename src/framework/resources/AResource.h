#pragma once

#include "framework/resources/ABundle.h"
#include "framework/resources/ResourceAwaiter.h"

namespace framework::inline ResourceFramework {

// One address that is loaded, loading or waiting to be unloaded. The ResourceManager owns it. It holds one reference
// on its bundle and on each of its dependencies.
class AResource : public IResource, public Counted {
public:
    using IResource::GetAsset;

    bool KeepWaiting() const override { return !done; }
    const std::string& Url() const override { return url; }
    Ref<Asset> GetAsset() override { return asset; }

    Ref<Node> Instantiate(bool autoUnload) override;
    Ref<Node> Instantiate(Vec3 position, Vec3 rotation, bool autoUnload) override;
    Ref<Node> Instantiate(Node& parent, bool instantiateInWorldSpace, bool autoUnload) override;

    virtual void Load() = 0;
    virtual void UnLoad();
    virtual void LoadAsset() = 0;

    // Finishes whatever is still loading asynchronously, here and in the dependencies.
    void FreshAsyncAsset();

    Ref<Asset> asset;
    Ref<ABundle> bundle;
    std::vector<Ref<AResource>> dependencies;
    std::optional<ResourceAwaiter> awaiter;
    Signal<Ref<IResource>> finishedCallback;

protected:
    void LoadBundle(bool async);
    ABundle& BundleFor(std::string_view operation) const;
    void Finish();

    // Lets go of the asset and of all who wait for it.
    void Clear();

    virtual Asset* LoadSprite();

private:
    Asset* GetAssetFor(std::string_view kind) override;
    void UnloadAsset();
    Node& HandOver(Node& copy, bool autoUnload);

    bool isFreshening = false;
};

class AResourceAsync : public AResource {
public:
    // Once a frame. True when it has finished.
    virtual bool Update() = 0;
    virtual void LoadAssetAsync() = 0;
};

}
