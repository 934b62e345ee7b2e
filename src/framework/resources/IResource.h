#pragma once

#include "engine/assets/Asset.h"
#include "engine/tasks/Waits.h"
#include "framework/Prelude.h"

namespace framework::inline ResourceFramework {

// What the holder of a loaded address sees. While it holds its reference, a task may `co_await WaitFor(*resource)`.
class IResource : public Object, public Waitable {
public:
    virtual const std::string& Url() const = 0;

    // Either may be empty. Reading the asset of an unfinished load finishes it on the spot.
    virtual Ref<Asset> GetAsset() = 0;

    template <class T>
    Ref<T> GetAsset()
    {
        return dynamic_cast<T*>(GetAssetFor(T::Kind));
    }

    // A copy of the asset, if that is a template. With autoUnload the copy takes over one of the caller's references,
    // and gives it back when it is destroyed.
    virtual Ref<Node> Instantiate(bool autoUnload = false) = 0;
    virtual Ref<Node> Instantiate(Vec3 position, Vec3 rotation, bool autoUnload = false) = 0;
    virtual Ref<Node> Instantiate(Node& parent, bool instantiateInWorldSpace, bool autoUnload = false) = 0;

private:
    // The asset as one who wants that kind should see it, which need not be of that kind.
    virtual Asset* GetAssetFor(std::string_view kind) = 0;
};

using ResourceCallback = Callback<Ref<IResource>>;

}
