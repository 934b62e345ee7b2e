#pragma once

#include "engine/core/Math.h"
#include "play/kills/Ledger.h"

namespace kills {

// Where the buttons are.
struct Buttons {
    std::array<engine::Vec2, Ledger::Offers> offerClaims{};
    engine::Vec2 buy{0};
    engine::Vec2 openTasks{0};
    std::vector<engine::Vec2> taskClaims;
    engine::Vec2 closeTasks{0};
};

struct Plan {
    Buttons buttons;
    Ledger ledger;
};

// Found by playing the opening save once without a window, so that a change of layout or of prices changes nothing
// here.
Plan Rehearse();

}
