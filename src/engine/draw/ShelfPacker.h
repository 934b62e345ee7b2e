#pragma once

#include <optional>
#include <vector>

namespace engine {

// Finds room for rectangles that come one by one, in rows of those of about the same height.
class ShelfPacker {
public:
    struct Spot {
        int left = 0;
        int top = 0;
    };

    ShelfPacker(int areaWidth, int areaHeight) : width(areaWidth), height(areaHeight) {}

    std::optional<Spot> Take(int columns, int rows);
    void Clear() { shelves.clear(); }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    int width;
    int height;
    std::vector<Shelf> shelves;
};

}
