/*
 * Packs pictures into one bitmap. Many widths are tried, each with a greedy arrangement, and the
 * layout of the smallest area wins. The cells that are arranged include the rims, while the
 * corners handed back lie inside them, at the pictures themselves.
 */
#include "content/Atlas.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

// Added on both sides, so a picture of 10 by 6 takes a cell of 14 by 10.
constexpr int Rim = 2;
constexpr int LongestSide = 4096;
constexpr int WidthStep = 32;

struct Cell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;
};

// Each cell, the tallest first, takes the highest place that is free: against the left edge or beside another cell.
Layout Arrange(std::vector<Cell> cells, int width)
{
    // Indices are sorted rather than the cells, which keeps the cells in the caller's order. The
    // sort is stable, so equal heights give the same layout on every run.
    std::vector<std::size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return cells[index].height; });

    Layout layout;
    std::vector<Cell> placed;
    for (const std::size_t index : order) {
        Cell& cell = cells[index];
        // The row below all placed cells that share a column with this one at x. Beside a cell
        // that covers columns 0 to 13 and rows 0 to 9, x = 14 gives row 0, but x = 10 gives row
        // 10.
        const auto firstFreeRow = [&](int x) {
            int row = 0;
            for (const Cell& other : placed)
                if (other.x < x + cell.width && x < other.x + other.width)
                    row = std::max(row, other.y + other.height);
            return row;
        };

        // The left edge is taken without a look at `width`, so a cell wider than that still gets a
        // place, and layout.width tells the true extent.
        cell.y = firstFreeRow(0);
        for (const Cell& other : placed)
            if (const int x = other.x + other.width; x + cell.width <= width && firstFreeRow(x) < cell.y)
                cell = {x, firstFreeRow(x), cell.width, cell.height};
        placed.push_back(cell);
        layout.width = std::max(layout.width, cell.x + cell.width);
        layout.height = std::max(layout.height, cell.y + cell.height);
    }
    layout.cells = std::move(cells);
    return layout;
}

Layout Tightest(const std::vector<Cell>& cells)
{
    std::optional<Layout> best;
    for (int width = WidthStep; width <= LongestSide; width += WidthStep) {
        Layout layout = Arrange(cells, width);
        const bool fits = std::max(layout.width, layout.height) <= LongestSide;
        // On equal areas the earlier, narrower attempt stays.
        if (fits && (!best || layout.width * layout.height < best->width * best->height))
            best = std::move(layout);
    }
    if (!best)
        throw engine::Error("the sprites do not fit into {0} by {0} pixels", LongestSide);
    return std::move(*best);
}

}

Atlas Atlas::Pack(const std::vector<const Bitmap*>& pictures)
{
    if (pictures.size() == 1)
        return {*pictures.front(), {{0, 0}}};

    std::vector<Cell> cells;
    cells.reserve(pictures.size());
    for (const Bitmap* picture : pictures)
        cells.push_back({0, 0, picture->width + 2 * Rim, picture->height + 2 * Rim});
    const Layout layout = Tightest(cells);

    Atlas atlas{{layout.width, layout.height}};
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const Cell& cell = layout.cells[index];
        atlas.bitmap.Paste(*pictures[index], cell.x + Rim, cell.y + Rim, Rim);
        atlas.corners.emplace_back(cell.x + Rim, cell.y + Rim);
    }
    return atlas;
}

}
