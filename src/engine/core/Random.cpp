/*
 * Produces repeatable random numbers by scrambling a counter. Random keeps two streams in one
 * Static, so a draw from the cosmetic one leaves the sequence of the rules untouched. Seed
 * restarts both together.
 */
#include "engine/core/Random.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

struct Streams {
    RandomStream rules;
    RandomStream cosmetic;
};

}

// SplitMix64: a counter, scrambled.
std::uint64_t RandomStream::Next()
{
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value()
{
    constexpr float Largest = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by the largest such number lets 1 itself
    // come up.
    return static_cast<float>(Next() >> 40) / Largest;
}

int RandomStream::Range(int min, int end)
{
    if (end <= min)
        return min;
    // Widened before subtracting, since the span of two ints can exceed an int: from -2147483648
    // to 2147483647 it is 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Value()
{
    return Static<Streams>().rules.Value();
}

float Random::Range(float min, float max)
{
    return Static<Streams>().rules.Range(min, max);
}

int Random::Range(int min, int end)
{
    return Static<Streams>().rules.Range(min, end);
}

RandomStream& Random::Cosmetic()
{
    return Static<Streams>().cosmetic;
}

void Random::Seed(std::uint64_t seed)
{
    // Inverting the bits starts the second stream elsewhere, so the two differ though one seed
    // sets both.
    Static<Streams>() = {RandomStream(seed), RandomStream(~seed)};
}

}
