#pragma once

#include "support/TestGame.h"

// Playing on from wherever the game stands, with taps and drags alone. Each throws when the game does not let it.
namespace support {

// Takes or closes whatever is open, follows the tutorial, and fights a running level to its end, won or lost.
// Returns at home, with nothing over the start button.
void PlayUntilHome(TestGame& game);

// From home, through the next level, and home again. Whether it was won.
bool PlayLevel(TestGame& game);

}
