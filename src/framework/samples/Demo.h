#pragma once

#include "framework/resources/IResource.h"

namespace framework {

// What the samples of the resource manager share. Each runs in a scene of its own, on the samples' own bundles, and
// drives the manager itself.
class Demo : public Component {
public:
    std::string GetFileUrl(std::string_view assetUrl) const;

    std::string PrefixPath;
    std::string Platform;

protected:
    static constexpr std::string_view RootUrl = "Assets/AssetBundle/UI/UIRoot.prefab";
    static constexpr std::string_view ScreenUrl = "Assets/AssetBundle/UI/TestUI.prefab";

    // The name of this machine's bundle folder. A machine that has none is an Error.
    virtual std::string GetPlatform() const;

    // The samples are an application apart, with these folders of their own.
    static std::string DataFolder();
    static std::string StreamingFolder();

    void UseBundlesBesideTheDataFolder();
    void InitializeResources();

    // Makes the interface's root, and gives the node that screens go under.
    static Ref<Node> CreateCanvas(IResource& root);

private:
    void Update() override;
    void LateUpdate() override;
};

}
