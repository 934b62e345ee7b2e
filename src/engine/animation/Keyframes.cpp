/*
 * Reads the curves of a transform and samples them into one displacement.
 */
#include "engine/animation/Keyframes.h"

namespace engine {

void TransformKeys::ReadFields(Fields& fields)
{
    fields.Read("x", x);
    fields.Read("y", y);
    fields.Read("angle", angle);
    fields.Read("scaleX", scaleX);
    fields.Read("scaleY", scaleY);
    fields.Read("scale", scale);
}

Displacement TransformKeys::At(float time, const Displacement& below) const
{
    // A keyed `scale` replaces the stretch below instead of multiplying it: over a stretch of 2, a
    // scale of 1.5 gives 1.5, not 3.
    const Vec2 unkeyed = scale.IsKeyed() ? Vec2(1) : below.stretch;
    return {{x.At(time, below.shift.x), y.At(time, below.shift.y)},
            angle.At(time, below.turn),
            Vec2(scaleX.At(time, unkeyed.x), scaleY.At(time, unkeyed.y)) * scale.At(time, 1)};
}

}
