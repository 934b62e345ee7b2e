/*
 * Finds assets by kind and name, first among the built-in ones and then in the mounted stores, in
 * the order they were mounted. Find remembers each hit as a Ref, which turns empty when the asset
 * is destroyed, so an unloaded asset is searched for again. The stores are held by Ref too and may
 * end at any time, which is why every walk over them checks for empty ones.
 */
#include "engine/assets/Assets.h"

#include "engine/Engine.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Static.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

// Reads each asset from the file whose path below the folder is its address.
class LooseFiles final : public AssetStore {
public:
    explicit LooseFiles(const std::string& path) : AssetStore(path, Assets::Current()), folder(path) {}

private:
    std::optional<std::string> Read(const std::string& address) override
    {
        const std::string path = folder + "/" + address;
        // An address with "../" in it counts as absent, which keeps lookups below the folder. With
        // the error code, a check that fails also means absent and does not throw.
        if (std::error_code absent;
            address.find("../") != std::string::npos || !std::filesystem::is_regular_file(path, absent))
            return std::nullopt;

        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return std::move(bytes).str();
    }

    std::string folder;
};

// The entry for the key, which is copied only when it is new.
template <class Table>
auto& Slot(Table& table, std::string_view key)
{
    const auto known = table.find(key);
    return known != table.end() ? known->second : table[std::string(key)];
}

}

Assets& Assets::Current()
{
    return Static<Assets>();
}

std::string Assets::PathOf(std::string_view file)
{
    return fmt::format("{}/{}", Engine::Current().Options().contentDirectory, file);
}

AssetStore& Assets::Unbundled()
{
    if (!unbundled) {
        unbundled = std::make_unique<LooseFiles>(PathOf(UnbundledFolder));
        Mount(*unbundled);
    }
    return *unbundled;
}

Asset* Assets::Find(std::string_view kind, std::string_view name)
{
    // The reference stays valid during the search even if decoding finds further assets and the
    // tables grow, since an unordered_map never moves its elements. A miss leaves an empty Ref, so
    // the next call searches again.
    Ref<Asset>& asset = Slot(Slot(found, kind), name);
    if (!asset)
        asset = Search(kind, name);
    return asset.Get();
}

void Assets::Mount(AssetStore& store)
{
    std::erase_if(stores, [](const Ref<AssetStore>& known) { return !known; });
    stores.emplace_back(&store);
}

void Assets::Unload(const Asset& asset)
{
    // The first store that owns the asset destroys it, and the reference then dangles. The
    // lifetime, taken beforehand, keeps it from being passed to the remaining stores.
    const Lifetime life = asset.Life();
    for (const Ref<AssetStore>& store : stores)
        if (store && life.Alive())
            store->Unload(asset);
}

Asset* Assets::FindBuiltIn(std::string_view kind, std::string_view name)
{
    // The bundle is opened on first use, unless UseAsBuiltIn has named a store already. Opening
    // also mounts it, so it has to be taken off the list again.
    if (!builtIn && !Engine::Current().Options().contentDirectory.empty()) {
        builtInFile = BundleFile::Open(PathOf(BuiltInFile));
        builtIn = builtInFile.get();

        // It is searched first anyway, and nothing may be unloaded from it.
        std::erase(stores, builtIn);
    }
    return builtIn ? builtIn->Load(AddressOf(kind, name), kind) : nullptr;
}

Asset& Assets::NeedBuiltIn(std::string_view kind, std::string_view name)
{
    if (Asset* asset = FindBuiltIn(kind, name))
        return *asset;
    throw FatalError("The game's content has no built-in {} \"{}\".", kind, name);
}

Asset* Assets::Search(std::string_view kind, std::string_view name)
{
    if (Asset* asset = FindBuiltIn(kind, name))
        return asset;

    const std::string address = AddressOf(kind, name);
    // A store that has the address under another kind gives null, and the search goes on to the
    // next.
    for (const Ref<AssetStore>& store : stores)
        if (Asset* asset = store ? store->Load(address, kind) : nullptr)
            return asset;
    return nullptr;
}

}
