#include "engine/core/Static.h"

#include <vector>

namespace engine::statics {
namespace {

std::vector<void (*)()>& Destructors()
{
    static std::vector<void (*)()> destructors;
    return destructors;
}

}

void Enlist(void (*destroy)())
{
    Destructors().push_back(destroy);
}

void Clear()
{
    // A destructor may bring a static back, which then goes in its turn.
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        Destructors().pop_back();
        destroy();
    }
}

}
