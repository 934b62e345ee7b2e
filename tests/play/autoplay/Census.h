#pragma once

#include <array>
#include <string>
#include <vector>

namespace autoplay {

// Counts what the running game holds, each time at the same point of play, to see whether something only ever grows.
class Census {
public:
    static constexpr std::size_t Kinds = 6;
    using Sample = std::array<double, Kinds>;

    void Take();

    // A line for each kind that has grown from the second quarter of the samples to the last.
    // While the cast is still being met, its templates and pools are expected to add to some kinds.
    std::vector<std::string> Growth(bool isCastComplete) const;

    // The first, middle and last count of each kind.
    std::string Summary() const;

private:
    std::vector<Sample> samples;
};

}
