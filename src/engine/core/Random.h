#pragma once

#include <cstdint>

namespace engine {

// A small generator that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();

    // From 0 to 1, both included.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // `end` itself never comes. An empty range gives `min`.
    int Range(int min, int end);

private:
    std::uint64_t state;
};

// The dice of the game's rules, seeded by the engine.
class Random {
public:
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int end);

    // For sparks, shakes and detuning: a stream apart, so that a change of looks never changes an outcome.
    static RandomStream& Cosmetic();

    static void Seed(std::uint64_t seed);
};

}
