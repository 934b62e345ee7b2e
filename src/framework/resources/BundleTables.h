#pragma once

#include "framework/resources/UrlMap.h"

namespace framework::inline ResourceFramework {

// Which bundle holds each asset, and which other assets it needs.
struct BundleTables {
    // Numbers are 16 bits, low byte first. A string is UTF-8 after its length in bytes, which is written seven bits to
    // a byte, low group first, with the top bit set when more follow. An index counts into the first table.
    //
    //   resources      count, then each address
    //   bundles        count, then each: name, number of assets, their indices
    //   dependencies   count, then each: 1 + number of dependencies, the asset's index, their indices
    //
    // A table that ends early, lists an asset twice or holds an index out of range is a FatalError.
    static BundleTables Read(std::string_view resources, std::string_view bundles, std::string_view dependencies);

    UrlMap<std::string> ResourceBunldeDic;
    UrlMap<std::vector<std::string>> ResourceDependencyDic;
};

}
