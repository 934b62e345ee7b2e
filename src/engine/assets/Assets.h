#pragma once

#include "engine/assets/AssetStore.h"

#include <vector>

namespace engine {

// The assets of the running game: its built-in resources, the open bundles, and the unbundled files once they are
// in use. An engine without a content directory has no built-in resources.
class Assets final : public AssetSource {
public:
    // Where the content compiler leaves things, below the content directory.
    static constexpr std::string_view BuiltInFile = "builtin.bundle";
    static constexpr std::string_view UnbundledFolder = "Unbundled";

    static Assets& Current();

    // A built-in resource, such as BuiltIn<DataAsset>("HeroConfig") or BuiltIn<Template>("Scenes/Start"), or null.
    template <class T>
    static T* BuiltIn(std::string_view name)
    {
        return static_cast<T*>(Current().FindBuiltIn(T::Kind, name));
    }

    // The same for one that the game cannot do without: its absence is a FatalError.
    template <class T>
    static T& Need(std::string_view name)
    {
        return static_cast<T&>(Current().NeedBuiltIn(T::Kind, name));
    }

    // Where a file of the compiled content is, such as "fonts/latin.otf".
    static std::string PathOf(std::string_view file);

    // The folder that holds "AssetBundle/Android/".
    static std::string StreamingFolder() { return PathOf("StreamingAssets"); }

    // Everything that the bundles hold, as loose files read by address. From the first call on, Find looks there too.
    AssetStore& Unbundled();

    Asset* Find(std::string_view kind, std::string_view name) override;

    template <class T>
    T* Find(std::string_view name)
    {
        return static_cast<T*>(Find(T::Kind, name));
    }

    // Lets Find look there for as long as the store exists.
    void Mount(AssetStore& store);

    // Takes the built-in resources from there instead of the content directory.
    void UseAsBuiltIn(AssetStore& store) { builtIn = &store; }

    // Destroys one asset, whichever store it came from.
    void Unload(const Asset& asset);

private:
    using ByName = std::unordered_map<std::string, Ref<Asset>, StringHash, std::equal_to<>>;

    Asset* FindBuiltIn(std::string_view kind, std::string_view name);
    Asset& NeedBuiltIn(std::string_view kind, std::string_view name);
    Asset* Search(std::string_view kind, std::string_view name);

    Ref<AssetStore> builtIn;
    std::unique_ptr<AssetStore> builtInFile;
    std::unique_ptr<AssetStore> unbundled;
    std::vector<Ref<AssetStore>> stores;

    // Every copy of a template asks again for all that it names.
    std::unordered_map<std::string, ByName, StringHash, std::equal_to<>> found;
};

}
