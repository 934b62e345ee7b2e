/*
 * Packs random rectangles into a square until it is nearly full and checks each place against all
 * earlier ones. The sum of the areas then shows how much of the square was used.
 */
#include "engine/draw/SkylinePacker.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

struct Placed {
    int left, top, width, height;

    // Strict comparisons let neighbours touch: a width of 10 from 0 and a picture starting at 10
    // do not overlap.
    bool Overlaps(const Placed& other) const
    {
        return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
               other.top < top + height;
    }
};

// Pictures of many sizes, as the atlas gets them: none overlaps another or leaves the area, and few gaps are left.
TEST(SkylinePacker, FillsMostOfItsAreaWithoutOverlapping)
{
    constexpr int Side = 1024;
    SkylinePacker packer(Side, Side);
    // A fixed seed makes each run pack the same pictures.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> size(6, 90);

    std::vector<Placed> placed;
    long long area = 0;
    // One refusal does not mean full, as a smaller picture may still fit, so the loop goes on
    // until twenty.
    for (int failures = 0; failures < 20;) {
        const int width = size(random);
        const int height = size(random);
        const std::optional<SkylinePacker::Spot> spot = packer.Take(width, height);
        if (!spot) {
            ++failures;
            continue;
        }
        const Placed next{spot->left, spot->top, width, height};
        ASSERT_GE(next.left, 0);
        ASSERT_GE(next.top, 0);
        ASSERT_LE(next.left + width, Side);
        ASSERT_LE(next.top + height, Side);
        for (const Placed& other : placed)
            ASSERT_FALSE(next.Overlaps(other));
        placed.push_back(next);
        area += static_cast<long long>(width) * height;
    }
    EXPECT_GT(static_cast<double>(area) / (Side * Side), 0.8);

    packer.Clear();
    // Succeeds only if Clear gave back everything.
    EXPECT_TRUE(packer.Take(Side, Side));
    EXPECT_FALSE(packer.Take(1, 1));
}

}
}
