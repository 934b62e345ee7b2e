#pragma once

#include <cstdint>
#include <string>

namespace framework::inline ResourceFramework {

// What bundles and resources share: a name, a number of holders, and whether loading is over.
class Counted {
public:
    virtual ~Counted() = default;

    // The count stops at its largest value: the game takes a reference for every bullet and never gives one back.
    void AddReference();

    // Going below zero is an Error.
    void ReduceReference();

    std::string url;
    std::int32_t reference = 0;
    bool done = false;
};

}
