#include "engine/core/Lifetime.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

// Counters are reused but never freed, so a lifetime can always be asked, however long it outlives its scope.
struct Counters {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> spare;
};

Counters& TheCounters()
{
    static auto* const counters = new Counters;
    return *counters;
}

std::uint32_t* TakeCounter()
{
    auto& [all, spare] = TheCounters();
    if (spare.empty())
        return &all.emplace_back(0);

    std::uint32_t* counter = spare.back();
    spare.pop_back();
    return counter;
}

}

Lifetime Lifetime::Forever()
{
    static constexpr std::uint32_t Unchanging = 0;
    return Lifetime(&Unchanging);
}

Scope::Scope() : counter(TakeCounter()) {}

Scope::~Scope()
{
    Renew();
    TheCounters().spare.push_back(counter);
}

}
