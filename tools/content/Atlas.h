#pragma once

#include "content/Bitmap.h"

namespace content {

// Pictures packed onto one, each with a rim that continues its edges.
struct Atlas {
    // A picture on its own needs no rim, and fills the atlas.
    static Atlas Pack(const std::vector<const Bitmap*>& pictures);

    Bitmap bitmap;
    std::vector<engine::Vec2> corners; // The top left of each picture, in the order given.
};

}
