#pragma once

#include "engine/core/Math.h"

namespace framework {

// Between the interface and the world, as the main camera shows it when it looks at the origin.
class PositionConvert {
public:
    // From a point of the screen, measured from its bottom left.
    static engine::Vec2 ConvertUITo2D(float x, float y);

    // To an offset from the screen's centre, so not the inverse of the above.
    static engine::Vec2 Convert2DToUI(float x, float y);
};

}
