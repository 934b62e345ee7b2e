/*
 * Opens a bundle's file within Load and serves assets from it, with FileFor turning an empty name
 * or a closed bundle into an Error for both asset calls.
 */
#include "framework/resources/Bundle.h"

#include "framework/resources/BundleManager.h"

namespace framework::inline ResourceFramework {

void Bundle::Load()
{
    if (assetBundle)
        throw Error("Bundle.Load() assetBundle not null , Url:{}.", url);

    const BundleManager& manager = BundleManager::Instance();
    // Adopt hurries the dependencies too, so by the time done is set their files have been asked
    // to open.
    Adopt(BundleFile::Open(manager.GetFileUrl(url), manager.offset));
    done = true;
}

AssetRequest Bundle::LoadAssetAsync(std::string_view name, std::string_view type)
{
    return {FileFor("LoadAssetAsync", name), std::string(name), type};
}

Asset* Bundle::LoadAsset(std::string_view name, std::string_view type)
{
    return FileFor("LoadAsset", name).Load(name, type);
}

BundleFile& Bundle::FileFor(std::string_view operation, std::string_view name) const
{
    if (name.empty())
        throw Error("Bundle.{}() name is null.", operation);
    if (!assetBundle)
        throw Error("Bundle.{}() Bundle is null.", operation);
    return *assetBundle;
}

}
