#pragma once

namespace game {

class GameUtils {
public:
    // The roll of every hit: a small spread, and a chance of a critical one.
    static int GetRealDamage(int damage, float critProbability);

    // How fast the hero of that level plays his walk.
    static float GetHeroMoveSpeed(int level);
};

}
