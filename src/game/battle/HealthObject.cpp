/*
 * Lowers health by a hit, stopping at zero, where it calls Dead.
 */
#include "game/battle/HealthObject.h"

namespace game {

void HealthObject::BeAttack(int value)
{
    if (immuneHurt)
        return;

    health = std::max(health - value, 0);
    if (health == 0)
        Dead();
}

}
