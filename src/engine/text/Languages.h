#pragma once

#include "engine/text/Localization.h"

#include <array>

namespace engine {

struct Language {
    std::string_view name; // Its own name for itself. The player's choice is saved under it.
    std::string_view code; // As in the texts, and at the start of a system's locale.
};

// The first is for every player whose own is not here. The content compiler asks for every term in each of them.
inline constexpr std::array AllLanguages{
    Language{Localization::English, "en"},
    Language{Localization::Chinese, "zh"},
};

}
