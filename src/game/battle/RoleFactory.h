#pragma once

#include "game/Prelude.h"

namespace game {

class Hero;
class Monster;

// Takes the battle's actors from their pools, and leaves them at the origin.
class RoleFactory {
public:
    static Hero& SpawnHero(int level, Node& parent, bool isNewLevel);

    // The caller goes on with SetBornPos and Init.
    static Monster& SpawnMonster(std::string_view name, Node& parent);
};

}
