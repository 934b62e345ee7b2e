#pragma once

#include "support/Arena.h"

namespace support {

// When a player holds the shoot button: until the energy is spent, and again once most of it is back.
bool WantsRapidFire(bool isHolding);

struct Bout {
    bool isWon = false;
    float healthLeft = 0; // Of 1.
    double seconds = 0;
    int largestCrowd = 0; // Of living monsters in view.
};

// Plays whole levels of the real table without screens or props, each with a fresh hero at full health.
class Sparring : public Arena {
public:
    explicit Sparring(const std::string& group = "A");

    // The level as the table has it, with its monsters and the hero's health multiplied by `strength`.
    Bout Fight(int hero, int level, double strength = 1);

    // The greatest strength at which the hero wins with half of his health left, to within 3%.
    double Margin(int hero, int level);

    bool usesRapidFire = true;

private:
    game::LevelConfigExcelItem row;
};

}
