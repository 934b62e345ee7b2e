#pragma once

#include "support/Save.h"
#include "support/TestGame.h"

// The ways about the home screen.
namespace support {

// Sits out the loading screen, after a launch or a restart. The board has not had its first income yet.
void ReachHome(TestGame& game);

// A slot of the board, from 0 at the top left.
engine::Node& Slot(int index);

// A game that has loaded and stands at home.
class GameAtHome : public TestGame {
public:
    explicit GameAtHome(const Save& save = {}, GameOptions gameOptions = {});

    // Stops the game, and is home again after the loading screen.
    void ComeBack(double awaySeconds = 0);
};

}
