#pragma once

#include <string_view>

namespace framework {

// The port through which the loader reads the hero table. The names must outlast the call.
class HeroAssetNames {
public:
    virtual ~HeroAssetNames() = default;

    // Of the hero's template, and of its rig.
    virtual std::string_view Prefab(int level) const = 0;

    // Of its portrait.
    virtual std::string_view Icon(int level) const = 0;
};

}
