/*
 * Passes both calls on to the shared CollisionWorld, so that callers of Physics need not include
 * the world itself.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Static.h"
#include "engine/physics/CollisionWorld.h"

namespace engine {

void Physics::LetMeet(std::string_view seekers, std::string_view targets)
{
    Static<CollisionWorld>().LetMeet(seekers, targets);
}

BoxCollider* Physics::ColliderAt(Vec2 point)
{
    return Static<CollisionWorld>().ColliderAt(point);
}

}
