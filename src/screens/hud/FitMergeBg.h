#pragma once

#include "engine/core/Screen.h"
#include "screens/Prelude.h"

namespace screens {

// Sizes the deck so that, on a screen of any height, it ends where the map begins: a little below the middle.
class FitMergeBg final : public Component {
    static constexpr float BelowMiddle = 130;

    void OnCreate() override { GetNode().SetSize({Screen::Width, Screen::Height() * 0.5f - BelowMiddle}); }
};

}
