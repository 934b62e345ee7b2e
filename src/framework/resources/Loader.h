#pragma once

#include "framework/resources/IResource.h"

namespace framework {

// Binds the resource manager to the game's own bundles, on first use. What it loads stays for the whole run.
class Loader {
public:
    static constexpr std::string_view Platform = "Android";

    // Empty when the address is unknown or holds another kind.
    template <class T>
    static Ref<T> LoadAsset(std::string_view assetName)
    {
        const Ref<IResource> resource = Load(assetName);
        return resource ? resource->GetAsset<T>() : nullptr;
    }

    // Asynchronous. For an address that no bundle holds, the callback never runs.
    static void LoadWithCallback(std::string_view assetName, ResourceCallback callback);

    static Node& Instantiate(std::string_view assetName, Node* parent);

    // The path of a bundle's file.
    static std::string GetFileUrl(std::string_view assetUrl);

private:
    static void OnInit();
    static bool MayLoad(std::string_view assetName);
    static Ref<IResource> Load(std::string_view assetName);
};

}
