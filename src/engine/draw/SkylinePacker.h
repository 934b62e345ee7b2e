#pragma once

#include <optional>
#include <vector>

namespace engine {

// Finds room for rectangles that come one by one. It keeps the outline of what is taken, seen from below, and puts each
// rectangle where its lower edge stays highest, so that rectangles of many sizes leave few gaps between them.
class SkylinePacker {
public:
    struct Spot {
        int left = 0;
        int top = 0;
    };

    SkylinePacker(int areaWidth, int areaHeight) : width(areaWidth), height(areaHeight) { Clear(); }

    std::optional<Spot> Take(int columns, int rows);
    void Clear() { outline = {{0, 0, width}}; }

private:
    // Below `top`, all is free over the columns from `left` on.
    struct Step {
        int left = 0;
        int top = 0;
        int width = 0;
    };

    // Where a rectangle that starts at that step would lie, if it fits.
    std::optional<int> TopAt(std::size_t step, int columns, int rows) const;
    void Cover(std::size_t step, int columns, int bottom);

    int width;
    int height;
    std::vector<Step> outline;
};

}
