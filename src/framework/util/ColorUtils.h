#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace framework {

class ColorUtils {
public:
    // "RRGGBB", with or without a leading "#". Always opaque: whatever follows the six digits is ignored.
    static engine::Color HexToColor(std::string_view hex);
};

}
