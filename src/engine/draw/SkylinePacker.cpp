/*
 * Places rectangles in a fixed area along a skyline of steps. Take asks TopAt how high a rectangle
 * could lie from each step, picks the highest spot and lets Cover update the outline. The steps
 * run from left to right without gaps and their widths add up to the area's width, which TopAt and
 * Cover rely on.
 */
#include "engine/draw/SkylinePacker.h"

#include <algorithm>

namespace engine {

std::optional<SkylinePacker::Spot> SkylinePacker::Take(int columns, int rows)
{
    std::optional<std::size_t> best;
    int bestTop = 0;
    // The strict comparison gives a tie to the leftmost step.
    for (std::size_t step = 0; step < outline.size(); ++step)
        if (const std::optional<int> top = TopAt(step, columns, rows); top && (!best || *top < bestTop)) {
            best = step;
            bestTop = *top;
        }
    if (!best)
        return std::nullopt;

    const Spot spot{outline[*best].left, bestTop};
    Cover(*best, columns, bestTop + rows);
    return spot;
}

std::optional<int> SkylinePacker::TopAt(std::size_t step, int columns, int rows) const
{
    // This also keeps the walk below inside the outline, since the steps reach exactly to the
    // width.
    if (outline[step].left + columns > width)
        return std::nullopt;
    int top = 0;
    for (int spanned = 0; spanned < columns; spanned += outline[step++].width)
        top = std::max(top, outline[step].top);
    if (top + rows > height)
        return std::nullopt;
    return top;
}

// The steps under the rectangle give way to one at its lower edge, and neighbours of one height become one.
void SkylinePacker::Cover(std::size_t step, int columns, int bottom)
{
    const int left = outline[step].left;
    const int right = left + columns;
    auto first = outline.begin() + static_cast<std::ptrdiff_t>(step);
    auto last = first;
    while (last != outline.end() && last->left + last->width <= right)
        ++last;
    if (last != outline.end() && last->left < right) {
        last->width -= right - last->left;
        last->left = right;
    }
    // In an area 10 wide, a first rectangle of 4 by 3 turns {0, 0, 10} into {0, 3, 4} and {4, 0,
    // 6}.
    outline.insert(outline.erase(first, last), Step{left, bottom, columns});

    for (std::size_t index = 1; index < outline.size();)
        if (outline[index].top == outline[index - 1].top) {
            outline[index - 1].width += outline[index].width;
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
}

}
