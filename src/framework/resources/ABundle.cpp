#include "framework/resources/ABundle.h"

namespace framework::inline ResourceFramework {

void ABundle::UnLoad()
{
    assetBundle.reset();
    done = false;
    reference = 0;
    isStreamedSceneAssetBundle = false;
}

void ABundle::Adopt(std::unique_ptr<BundleFile> file)
{
    assetBundle = std::move(file);
    isStreamedSceneAssetBundle = assetBundle->HoldsScenes();

    // Assets can be read from here on, and they may name those of a dependency that is still opening.
    for (const Ref<ABundle>& dependency : dependencies)
        dependency->Hurry();
}

}
