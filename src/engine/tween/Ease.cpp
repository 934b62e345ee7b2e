/*
 * Turns a share of time into a share of the way. Each curve is written once, in the form that
 * starts slowly, and Eased makes the other two sides from it by mirroring.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

enum class Shape { Sine, Quad, Cubic, Quart, Expo, Back };
enum class Side { In, Out, InOut };

// Goes a tenth too far.
constexpr float Overshoot = 1.70158f;

float EasedIn(Shape shape, float t)
{
    switch (shape) {
    case Shape::Sine:
        return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Shape::Quad:
        return t * t;
    case Shape::Cubic:
        return t * t * t;
    case Shape::Quart:
        return t * t * t * t;
    case Shape::Expo:
        // Gives 1/1024 rather than 0 at t = 0; the exact 0 comes from the early return in Eased.
        return std::exp2(10 * (t - 1));
    case Shape::Back:
        return t * t * ((Overshoot + 1) * t - Overshoot);
    }
    return t;
}

}

float Eased(Ease ease, float time)
{
    if (time >= 1)
        return 1;
    if (time <= 0 || ease == Ease::Step)
        return 0;
    if (ease == Ease::Linear)
        return time;

    // Shape and Side must keep the order of the threes in Ease. OutCubic is 7 past InSine: 7 / 3
    // is 2, Cubic, and 7 % 3 is 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = static_cast<Shape>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In)
        return EasedIn(shape, time);
    if (side == Side::Out)
        return 1 - EasedIn(shape, 1 - time);
    return time < 0.5f ? EasedIn(shape, 2 * time) / 2 : 1 - EasedIn(shape, 2 - 2 * time) / 2;
}

}
