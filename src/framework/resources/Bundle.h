/*
 * Declares a bundle whose file opens entirely inside Load, so asking for an asset before that or
 * after UnLoad throws instead of waiting.
 */
#pragma once

#include "framework/resources/ABundle.h"

namespace framework::inline ResourceFramework {

// A bundle that opens at once.
class Bundle final : public ABundle {
public:
    void Load() override;
    AssetRequest LoadAssetAsync(std::string_view name, std::string_view type) override;
    Asset* LoadAsset(std::string_view name, std::string_view type) override;

private:
    BundleFile& FileFor(std::string_view operation, std::string_view name) const;
};

}
