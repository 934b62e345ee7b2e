#pragma once

#include <cstdint>

namespace engine {

// A cheap, copyable answer to "is it still there?". Everything that runs later carries one and ends with it.
// It may be copied on any thread, but only the game thread may ask.
class Lifetime {
public:
    // One that has already ended.
    Lifetime() = default;

    // For work that only the engine's shutdown ends.
    static Lifetime Forever();

    bool Alive() const { return counter != nullptr && *counter == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Scope;
    explicit Lifetime(const std::uint32_t* source) : counter(source), generation(*source) {}

    const std::uint32_t* counter = nullptr;
    std::uint32_t generation = 0;
};

// Hands out lifetimes, and ends them all when it is renewed or destroyed.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Lifetime Life() const { return Lifetime(counter); }
    void Renew() { ++*counter; }

private:
    std::uint32_t* counter;
};

}
