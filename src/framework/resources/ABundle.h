#pragma once

#include "engine/assets/Requests.h"
#include "framework/Prelude.h"
#include "framework/resources/Counted.h"

namespace framework::inline ResourceFramework {

// One bundle that is open, opening or waiting to be closed. The BundleManager owns it.
class ABundle : public Object, public Counted {
public:
    // A file that cannot be opened is a FatalError.
    virtual void Load() = 0;

    // Closes it, with every asset loaded from it.
    virtual void UnLoad();

    // The type is an asset's Kind, or empty for whatever the address holds.
    virtual AssetRequest LoadAssetAsync(std::string_view name, std::string_view type) = 0;
    virtual Asset* LoadAsset(std::string_view name, std::string_view type) = 0;

    // Whether its own file is there to be had, whatever its dependencies are doing.
    virtual bool IsFileReady() const { return done; }

    // Opens its file now, should that still be pending.
    virtual void Hurry() {}

    std::unique_ptr<BundleFile> assetBundle;
    bool isStreamedSceneAssetBundle = false;
    std::vector<Ref<ABundle>> dependencies;

protected:
    void Adopt(std::unique_ptr<BundleFile> file);
};

class ABundleAsync : public ABundle {
public:
    // Once a frame. True when it has finished.
    virtual bool Update() = 0;
};

}
