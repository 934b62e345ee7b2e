#pragma once

#include "engine/assets/AssetStore.h"

#include <cstdint>
#include <vector>

struct zip;

namespace engine {

struct AssetRecord;

// An open bundle: a ZIP archive, at some offset in its file, whose entries are named by address. While it is open,
// templates and rigs find its assets by name. Destroying it closes it, with every asset loaded from it.
class BundleFile final : public AssetStore {
public:
    // A file that is missing, truncated or no bundle is a FatalError that says so.
    static std::unique_ptr<BundleFile> Open(const std::string& path, std::uint64_t offset = 0);

    // The same, but such a file gives null.
    static std::unique_ptr<BundleFile> TryOpen(const std::string& path, std::uint64_t offset = 0);

    // The archive that holds these records. The same records always give the same bytes.
    static std::string Pack(const std::vector<const AssetRecord*>& records);

    ~BundleFile() override;

    std::vector<Asset*> LoadAll();

    // Whether it holds scenes, from which no asset is loaded, rather than assets.
    bool HoldsScenes() const;

private:
    BundleFile(const std::string& path, std::uint64_t offset);

    std::optional<std::string> Read(const std::string& address) override;
    std::vector<std::string> Addresses() const;

    zip* archive = nullptr;
};

}
