/*
 * Loads an asset within the call: the bundle is opened first, because LoadAsset() reads from it
 * and then finishes.
 */
#include "framework/resources/Resource.h"

namespace framework::inline ResourceFramework {

void Resource::Load()
{
    LoadBundle(false);
    LoadAsset();
}

void Resource::LoadAsset()
{
    ABundle& source = BundleFor("Resource.LoadAsset");
    FreshAsyncAsset();
    source.Hurry();
    if (!source.isStreamedSceneAssetBundle)
        asset = source.LoadAsset(url, {});
    Finish();
}

}
