#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/data/Terms.h"
#include "screens/Prelude.h"

namespace screens {

// "Level 7", in the current language.
inline std::string LevelLabel(int level)
{
    return fmt::format("{} {}", Localization::Translate(Terms::Level), level);
}

// The same on a label, which follows the language.
inline void ShowLevelLabel(Text& label, int level)
{
    label.SetTranslated([level] { return LevelLabel(level); });
}

}
