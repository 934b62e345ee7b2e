#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace engine {

// Something loaded from content. Whatever loaded it owns it; everyone else holds a Ref.
// Each class of asset has a `static constexpr std::string_view Kind`, such as "sprite".
class Asset : public Object {
public:
    // As content calls it, such as "Items/Toast".
    std::string name;
};

// Where content finds the assets that it names.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual Asset* Find(std::string_view kind, std::string_view name) = 0;

    // Asked about what is named but not loaded by that name: a "sound" or a "term".
    // Only the content compiler ever says no.
    virtual bool Knows(std::string_view /*kind*/, std::string_view /*name*/) { return true; }
};

}
