/*
 * Measures how deep each pixel lies within a shape, using two transforms of squared distances.
 * SquaredDistances gives each pixel a starting cost, then has Envelope spread it down the columns
 * and along the rows. DistanceField does this towards full and towards empty pixels and subtracts
 * the roots.
 */
#include "engine/draw/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Far = 1e9f;

// Felzenszwalb and Huttenlocher's transform: each cell is the foot of a parabola, and takes the lowest one above it.
class Envelope {
public:
    explicit Envelope(int longestLine) : parabolas(static_cast<std::size_t>(longestLine)) {}

    void Transform(float* cells, std::ptrdiff_t stride, int count)
    {
        // Gather copies the heights it needs before the loop overwrites the cells, so the line can
        // be transformed in place.
        const Parabola* const last = Gather(cells, stride, count);
        const Parabola* lowest = parabolas.data();
        for (int i = 0; i < count; ++i) {
            const auto x = static_cast<float>(i);
            // x only grows, so the search never has to step back and the pass stays linear.
            while (lowest != last && lowest[1].lowestFrom < x)
                ++lowest;
            cells[i * stride] = lowest->height + (x - lowest->foot) * (x - lowest->foot);
        }
    }

private:
    struct Parabola {
        float foot = 0;
        float height = 0;
        float lowestFrom = 0;
    };

    // Keeps those that are the lowest somewhere, and answers the last of them.
    const Parabola* Gather(const float* cells, std::ptrdiff_t stride, int count)
    {
        // The first cell is taken even when it is Far, so the envelope is never empty. Its start
        // at minus infinity also ends the loop below before it can step off the front.
        Parabola* last = parabolas.data();
        *last = {0, cells[0], -INFINITY};
        for (int i = 1; i < count; ++i) {
            Parabola next{static_cast<float>(i), cells[i * stride]};
            if (next.height >= Far)
                continue;
            for (;; --last) {
                // This is where the two parabolas cross. Foot 0 at height 0 and foot 4 at height 8
                // give (8 / 4 + 4 + 0) / 2 = 3, where both are 9 high. If that is no later than
                // where the last one begins, the last is lowest nowhere and is dropped.
                next.lowestFrom =
                    ((next.height - last->height) / (next.foot - last->foot) + next.foot + last->foot) / 2;
                if (next.lowestFrom > last->lowestFrom)
                    break;
            }
            *++last = next;
        }
        return last;
    }

    std::vector<Parabola> parabolas;
};

// From each pixel to the nearest one of that alpha, squared. A partly covered pixel places the edge within itself.
std::vector<float> SquaredDistances(const Bitmap& shape, int alpha)
{
    std::vector<float> cells(shape.pixels.size());
    std::ranges::transform(shape.pixels, cells.begin(), [alpha](Pixel pixel) {
        const int lack = std::abs(pixel.a - alpha);
        // Alpha 51 lacks 204 of 255, so its gap is 0.8 - 0.5 = 0.3; towards 0 its gap is 0.
        const float gap = std::max(0.0f, static_cast<float>(lack) / 255 - 0.5f);
        return lack == 255 ? Far : gap * gap;
    });

    Envelope envelope(std::max(shape.width, shape.height));
    for (int x = 0; x < shape.width; ++x)
        envelope.Transform(&cells[x], shape.width, shape.height);
    for (std::size_t row = 0; row < cells.size(); row += shape.width)
        envelope.Transform(&cells[row], 1, shape.width);
    return cells;
}

}

Bitmap DistanceField(const Bitmap& shape, float edgeValue, float slope)
{
    const std::vector<float> toInside = SquaredDistances(shape, 255);
    const std::vector<float> toOutside = SquaredDistances(shape, 0);

    Bitmap field(shape.width, shape.height);
    for (std::size_t i = 0; i < field.pixels.size(); ++i) {
        // Positive inside and negative outside. Depth 2 with edgeValue 0.5 and slope 0.125 gives
        // 0.75, stored as 191.
        const float depth = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        const auto value =
            static_cast<std::uint8_t>(std::lround(std::clamp(edgeValue + depth * slope, 0.0f, 1.0f) * 255));
        field.pixels[i] = {value, value, value, value};
    }
    return field;
}

}
