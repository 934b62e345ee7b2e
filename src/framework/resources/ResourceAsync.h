#pragma once

#include "framework/resources/AResource.h"

namespace framework::inline ResourceFramework {

// An asset that arrives over the next frames: after its dependencies and its bundle, or as soon as it is read.
class ResourceAsync final : public AResourceAsync {
public:
    Ref<Asset> GetAsset() override;
    void Load() override { LoadBundle(true); }
    void UnLoad() override;
    void LoadAsset() override;
    void LoadAssetAsync() override;
    bool Update() override;

private:
    std::optional<AssetRequest> m_AssetBundleRequest;
};

}
