/*
 * Compares two nodes by their place in the scene tree, at the point where their branches part.
 */
#include "engine/ui/TreeOrder.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

bool ComesBefore(const Node& first, const Node& second)
{
    if (first.IsWithin(second))
        return false;
    if (second.IsWithin(first))
        return true;

    // Climbs from `first` until the parent also holds `second`; whichever branch comes first among
    // that parent's children decides.
    const Node* branch = &first;
    while (branch->Parent() && !second.IsWithin(*branch->Parent()))
        branch = branch->Parent();

    const Node& fork = branch->Parent() ? *branch->Parent() : Scene::Current().Root();
    const auto holdsEither = [&](const Node* child) { return child == branch || second.IsWithin(*child); };
    return *std::ranges::find_if(fork.Children(), holdsEither) == branch;
}

}
