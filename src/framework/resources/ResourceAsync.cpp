/*
 * Carries an asynchronous load forward by one look in each Update(): first the bundles must be
 * open, then the asset request is started, and once it is done LoadAsset() takes its result.
 */
#include "framework/resources/ResourceAsync.h"

#include "framework/resources/Dependencies.h"

namespace framework::inline ResourceFramework {
namespace {

bool IsBundleOpen(const AResource& resource)
{
    return resource.bundle && resource.bundle->done;
}

}

Ref<Asset> ResourceAsync::GetAsset()
{
    // A load that failed has no bundle, and nothing to finish.
    if (bundle)
        FreshAsyncAsset();
    return asset;
}

void ResourceAsync::UnLoad()
{
    AResource::UnLoad();
    m_AssetBundleRequest.reset();
}

void ResourceAsync::LoadAsset()
{
    ABundle& source = BundleFor("ResourceAsync.LoadAsset");
    source.Hurry();
    // A request that was already started gives the asset; without one it is read from the bundle
    // here.
    if (!source.isStreamedSceneAssetBundle)
        asset = m_AssetBundleRequest ? m_AssetBundleRequest->Result() : source.LoadAsset(url, {});
    Finish();
}

void ResourceAsync::LoadAssetAsync()
{
    m_AssetBundleRequest = BundleFor("ResourceAsync.LoadAssetAsync").LoadAssetAsync(url, {});
}

bool ResourceAsync::Update()
{
    if (done)
        return true;
    // A dependency need only have its bundle open, as its own asset may still be on the way.
    if (!IsBundleOpen(*this) || WaitsForDependencies<AResource>(*this, IsBundleOpen))
        return false;

    if (!m_AssetBundleRequest)
        LoadAssetAsync();
    if (!m_AssetBundleRequest || !m_AssetBundleRequest->IsDone())
        return false;

    LoadAsset();
    return true;
}

}
