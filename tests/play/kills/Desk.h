#pragma once

#include "engine/core/Math.h"
#include "play/kills/Process.h"
#include "support/TempFolder.h"

#include <functional>

namespace kills {

// A virtual display with a mouse, and a data folder. Programs started from now on use them.
class Desk {
public:
    Desk();

    // At a point of the game's screen, when that is 1920 high.
    void Click(engine::Vec2 point) const;

    std::string DataDirectory() const { return folder / "shutterguard"; }
    std::string GameLog() const { return folder / "game.log"; }

private:
    support::TempFolder folder;
    Process display;
};

std::string TextOf(const std::string& path);

// In real time, with the patience that a busy machine needs.
void WaitUntil(std::string_view what, const std::function<bool()>& condition);

}
