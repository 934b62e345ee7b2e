#include "engine/draw/ShelfPacker.h"

#include <utility>

namespace engine {

std::optional<ShelfPacker::Spot> ShelfPacker::Take(int columns, int rows)
{
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves)
        if (rows <= shelf.height && shelf.used + columns <= width && (!best || shelf.height < best->height))
            best = &shelf;

    // A shelf that is much too high is taken only when there is no room for a new one.
    const int nextTop = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int nextHeight = (rows + 7) / 8 * 8;
    if ((!best || best->height > nextHeight * 4 / 3) && columns <= width && nextTop + nextHeight <= height)
        best = &shelves.emplace_back(Shelf{nextTop, nextHeight});

    if (!best)
        return std::nullopt;
    return Spot{std::exchange(best->used, best->used + columns), best->top};
}

}
