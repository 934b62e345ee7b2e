#pragma once

#include "framework/resources/ABundle.h"

namespace framework::inline ResourceFramework {

// A bundle that opens in a later frame, or as soon as an asset is asked of it.
class BundleAsync final : public ABundleAsync {
public:
    void Load() override;
    void UnLoad() override;
    AssetRequest LoadAssetAsync(std::string_view name, std::string_view type) override;
    Asset* LoadAsset(std::string_view name, std::string_view type) override;
    bool IsFileReady() const override;
    void Hurry() override;
    bool Update() override;

private:
    BundleFile& FileFor(std::string_view operation, std::string_view name);

    std::optional<BundleRequest> m_AssetBundleCreateRequest;
};

}
