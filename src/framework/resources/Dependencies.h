#pragma once

#include <algorithm>
#include <vector>

namespace framework::inline ResourceFramework {

// All that a bundle or resource needs, directly or through others. In a cycle that includes itself.
template <class Item>
std::vector<const Item*> AllDependencies(const Item& item)
{
    std::vector<const Item*> found;
    const auto visit = [&found](const Item& dependent) {
        for (const auto& dependency : dependent.dependencies)
            if (std::ranges::find(found, &*dependency) == found.end())
                found.push_back(&*dependency);
    };

    visit(item);
    for (std::size_t next = 0; next < found.size(); ++next)
        visit(*found[next]);
    return found;
}

// Whether something that loads asynchronously still has to wait for others. The members of a cycle cannot wait for
// each other to be done, so among them it is enough to be ready.
template <class Item, class Predicate>
bool WaitsForDependencies(const Item& item, Predicate isReady)
{
    return std::ranges::any_of(AllDependencies(item), [&](const Item* dependency) {
        if (dependency->done)
            return false;
        const bool sharesCycle = std::ranges::count(AllDependencies(*dependency), &item) > 0;
        return !sharesCycle || !isReady(*dependency);
    });
}

}
