#pragma once

#include "engine/assets/Asset.h"

#include <memory>

namespace engine {

struct AssetRecord;

// All that the engine and the content compiler need to know about one class of asset.
struct AssetKind {
    std::string_view kind;

    // What stands before and after a name to make its address.
    std::string_view prefix;
    std::string_view suffix;

    // Refuses a record that makes no sense. The source gives it the assets that it names.
    std::unique_ptr<Asset> (*decode)(AssetRecord& record, AssetSource& assets);
};

// Throws an Error for a kind that nobody has heard of.
const AssetKind& KindNamed(std::string_view kind);

// "Assets/MainResources/Prefabs/Items/Toast.prefab" for the template "Items/Toast".
// A name that starts with "Assets/" is its own address.
std::string AddressOf(std::string_view kind, std::string_view name);

}
