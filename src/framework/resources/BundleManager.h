#pragma once

#include "engine/assets/PlainAssets.h"
#include "framework/resources/ABundle.h"
#include "framework/resources/UrlMap.h"

#include <deque>

namespace framework::inline ResourceFramework {

// From a bundle's name to the path of its file.
using FileCallback = std::function<std::string(std::string_view)>;

// The open bundles, each with the number of its holders. One that loses its last is closed at the end of the frame.
class BundleManager {
public:
    static BundleManager& Instance() { return Static<BundleManager>(); }

    void Initialize(std::string_view platform, FileCallback getFileCallback, std::uint64_t dataOffset);

    // Each adds one reference. A bundle that is already known stays in the mode it was first asked for in.
    Ref<ABundle> Load(std::string_view url) { return LoadInternal(url, false); }
    Ref<ABundle> LoadAsync(std::string_view url) { return LoadInternal(url, true); }
    Ref<ABundle> LoadInternal(std::string_view url, bool async);

    void UnLoad(Ref<ABundle> bundle);
    void WillUnload(ABundle& bundle) { m_NeedUnloadList.push_back(&bundle); }

    void Update();
    void LateUpdate();

    std::string GetFileUrl(std::string_view url) const;

    // Where the archive begins in every file but the platform's own.
    std::uint64_t offset = 0;

private:
    ABundle& Create(std::string_view url, bool async);
    void TakeBack(ABundle& bundle);

    FileCallback m_GetFileCallback;
    std::unique_ptr<BundleFile> platformBundle;
    Ref<BundleManifest> m_AssetBundleManifest;
    UrlMap<std::unique_ptr<ABundle>> m_BundleDic;
    std::vector<ABundleAsync*> m_AsyncList;
    std::deque<ABundle*> m_NeedUnloadList;
};

}
