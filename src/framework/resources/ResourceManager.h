#pragma once

#include "framework/resources/AResource.h"
#include "framework/resources/BundleManager.h"
#include "framework/resources/BundleTables.h"

namespace framework::inline ResourceFramework {

// Turns addresses into assets and counts their holders. An asset that loses its last is unloaded at the end of the
// frame, unless it is asked for again before then.
class ResourceManager : public BundleTables {
public:
    static constexpr std::string_view MANIFEST_BUNDLE = "manifest.ab";
    static constexpr std::string_view RESOURCE_ASSET_NAME = "Assets/Temp/Resource.bytes";
    static constexpr std::string_view BUNDLE_ASSET_NAME = "Assets/Temp/Bundle.bytes";
    static constexpr std::string_view DEPENDENCY_ASSET_NAME = "Assets/Temp/Dependency.bytes";

    static ResourceManager& Instance() { return Static<ResourceManager>(); }

    // Once, before the first load. In editor mode no bundle is opened: assets come from the loose files.
    void Initialize(std::string_view platform, FileCallback getFileCallback, bool editor, std::uint64_t offset);
    bool IsEditor() const { return m_Editor; }

    // Each adds one reference. An address that is already known stays in the mode it was first asked for in.
    Ref<IResource> Load(std::string_view url, bool async) { return &LoadInternal(url, async); }
    void LoadWithCallback(std::string_view url, bool async, ResourceCallback callback);
    ResourceAwaiter LoadWithAwaiter(std::string_view url);

    // Each gives one back.
    void Unload(Ref<IResource> resource);
    void Unload(std::string_view assetUrl);

    // What is loaded, loading or waiting to be unloaded at that address, if anything. Adds no reference.
    AResource* Find(std::string_view url) const;

    // Some component must call both in every frame.
    void Update();
    void LateUpdate();

private:
    AResource& LoadInternal(std::string_view url, bool async);
    AResource& Create(std::string_view url, bool async);
    void ReadTables();

    UrlMap<std::unique_ptr<AResource>> m_ResourceDic;
    std::vector<AResourceAsync*> m_AsyncList;
    std::deque<AResource*> m_NeedUnloadList;
    bool m_Editor = false;
};

}
