#pragma once

#include "engine/ui/Text.h"
#include "game/data/Terms.h"
#include "support/TestGame.h"

namespace support {

// Taps a button that costs a video, and sits through that until its reward has come and another may be asked for.
void WatchVideo(TestGame& game, std::string_view buttonPath);

// Whether a toast with that term's text is on the screen.
bool IsToasting(std::string_view term);

}
