#pragma once

#include "game/flow/GameManager.h"
#include "support/Home.h"

// The ways through a level, on the real screens.
namespace support {

inline game::GameManager& Flow()
{
    return game::GameManager::Instance();
}

// So many of one monster, the first at once and the others at this interval.
struct Wave {
    int count = 1;
    float interval = 0;
    bool pans = false;
};

struct LevelPlan {
    std::vector<Wave> waves{{}};
    bool haveBoss = false;
    bool isRewardLevel = false;
};

// Rewrites the coming level until the next restart, so that a test does not depend on how the tables are tuned.
// The home screen is shown again.
void PlanLevel(const LevelPlan& plan);

// Taps the start button, and fights on through the warning about a weak hero.
void StartLevel(TestGame& game);

// Until the walk and the pan are over, and the shoot button is unlocked.
void AwaitWave(TestGame& game);

// Holds the shoot button. It lets go of itself between waves, so call this again and again.
void KeepShooting(TestGame& game);

// Each kills whom it must, and returns when its screen has opened.
void WinLevel(TestGame& game);
void LoseLevel(TestGame& game);

void SlayMonsters();
void SlayHero();

// Taps the middle of a hint bubble above the hero, such as "BombTip".
void TapBubble(TestGame& game, std::string_view name);

}
