/*
 * Registers with Physics the four pairs of collider tags that may meet, when the component is
 * created.
 */
#include "game/battle/BattleLayers.h"

#include "engine/physics/Physics.h"
#include "game/battle/BattleTypes.h"

namespace game {

void BattleLayers::OnCreate()
{
    Physics::LetMeet(Tags::HeroBullet, Tags::Monster);
    Physics::LetMeet(Tags::MonsterBullet, Tags::Hero);
    Physics::LetMeet(Tags::Monster, Tags::GuardBar);
    Physics::LetMeet(Tags::Monster, Tags::Hero);
}

}
