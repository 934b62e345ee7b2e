#pragma once

#include "game/Prelude.h"

namespace game {

// Whatever can be hit: the hero, the monsters, the bars of the gate, and bullets, which wear out on what they pass.
class HealthObject : public Component {
public:
    bool immuneHurt = false;
    int health = 0;

    bool IsAlive() const { return health > 0; }
    void InitHealth(int value) { health = value; }

    virtual void BeAttack(int value);
    virtual void Dead() { health = 0; }
};

}
