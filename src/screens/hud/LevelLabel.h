#pragma once

#include "engine/text/Localization.h"
#include "game/data/Terms.h"
#include "screens/Prelude.h"

namespace screens {

// "Level 7", in the current language.
inline std::string LevelLabel(int level)
{
    return fmt::format("{} {}", Localization::Translate(Terms::Level), level);
}

}
