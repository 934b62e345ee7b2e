/*
 * Shuffles a list by moving randomly drawn elements into a new one.
 */
#pragma once

#include "engine/core/Random.h"

#include <utility>
#include <vector>

namespace framework {

class ListExtensions {
public:
    // Leaves the given list empty.
    template <class T>
    static std::vector<T> ShuffleList(std::vector<T>& list)
    {
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        while (!list.empty()) {
            // The upper bound has to be exclusive, since an offset of size() would be the end
            // iterator.
            const auto drawn = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
            shuffled.push_back(std::move(*drawn));
            list.erase(drawn);
        }
        return shuffled;
    }
};

}
