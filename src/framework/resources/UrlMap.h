#pragma once

#include "engine/core/Strings.h"

#include <unordered_map>

namespace framework::inline ResourceFramework {

// Keyed by an asset's address or a bundle's name, and asked without making a string.
template <class Value>
using UrlMap = std::unordered_map<std::string, Value, engine::StringHash, std::equal_to<>>;

}
