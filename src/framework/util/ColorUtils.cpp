/*
 * Parses at most six digits after an optional "#", and throws if they give no colour.
 */
#include "framework/util/ColorUtils.h"

#include "framework/Prelude.h"

namespace framework {

Color ColorUtils::HexToColor(std::string_view hex)
{
    if (const auto color = Color::FromHex(hex.substr(0, hex.starts_with('#') ? 7 : 6)))
        return *color;
    throw Error("\"{}\" is not a colour.", hex);
}

}
