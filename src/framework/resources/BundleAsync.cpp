/*
 * Opens a bundle's file through a request that Load starts and a later Update or asset call
 * completes. Hurry is where the file passes from the request to Adopt, whoever asks first, and
 * done follows only in Update, once the dependencies allow it.
 */
#include "framework/resources/BundleAsync.h"

#include "framework/resources/BundleManager.h"
#include "framework/resources/Dependencies.h"

namespace framework::inline ResourceFramework {

void BundleAsync::Load()
{
    if (m_AssetBundleCreateRequest)
        throw Error("BundleAsync.Load() m_AssetBundleCreateRequest not null, ResourceFramework.BundleAsync.");

    const BundleManager& manager = BundleManager::Instance();
    m_AssetBundleCreateRequest.emplace(manager.GetFileUrl(url), manager.offset);
}

void BundleAsync::UnLoad()
{
    m_AssetBundleCreateRequest.reset();
    ABundle::UnLoad();
}

AssetRequest BundleAsync::LoadAssetAsync(std::string_view name, std::string_view type)
{
    return {FileFor("LoadAssetAsync", name), std::string(name), type};
}

Asset* BundleAsync::LoadAsset(std::string_view name, std::string_view type)
{
    return FileFor("LoadAsset", name).Load(name, type);
}

bool BundleAsync::IsFileReady() const
{
    return m_AssetBundleCreateRequest && m_AssetBundleCreateRequest->IsDone();
}

void BundleAsync::Hurry()
{
    // Returning early once the file is held also stops dependencies that hurry each other in a
    // cycle.
    if (assetBundle || !m_AssetBundleCreateRequest)
        return;
    if (std::unique_ptr<BundleFile> file = m_AssetBundleCreateRequest->Take())
        Adopt(std::move(file));
}

bool BundleAsync::Update()
{
    if (done)
        return true;
    if (!IsFileReady() || WaitsForDependencies<ABundle>(*this, std::mem_fn(&ABundle::IsFileReady)))
        return false;

    Hurry();
    done = true;
    // All holders may have let go while it was opening. UnLoad resets done, yet true is still
    // returned so that the manager takes it off its opening list.
    if (reference == 0)
        UnLoad();
    return true;
}

BundleFile& BundleAsync::FileFor(std::string_view operation, std::string_view name)
{
    if (name.empty())
        throw Error("BundleAsync.{}() name is null.", operation);

    Hurry();
    if (!assetBundle)
        throw Error("BundleAsync.{}() m_AssetBundleCreateRequest is null.", operation);
    return *assetBundle;
}

}
