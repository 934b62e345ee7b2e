#pragma once

#include "engine/assets/Asset.h"
#include "engine/data/Data.h"

#include <map>
#include <vector>

namespace engine {

// Bytes that only their reader understands.
class Bytes final : public Asset {
public:
    static constexpr std::string_view Kind = "bytes";

    std::string bytes;
};

// Content as it was written. A table, such as "HeroConfig", is a list of rows, each a map from column to text.
// "Sounds" maps each id to its settings, and "Texts" each term to its languages.
class DataAsset final : public Asset {
public:
    static constexpr std::string_view Kind = "data";

    Data data;
};

// The one asset of the bundle that is named after the platform.
class BundleManifest final : public Asset {
public:
    static constexpr std::string_view Kind = "manifest";

    // The bundles that must be open along with this one. None for a name that it does not know.
    std::vector<std::string> DirectDependencies(std::string_view bundle) const
    {
        const auto found = dependencies.find(bundle);
        return found != dependencies.end() ? found->second : std::vector<std::string>();
    }

    std::map<std::string, std::vector<std::string>, std::less<>> dependencies;
};

}
