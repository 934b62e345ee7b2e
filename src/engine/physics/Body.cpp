/*
 * Puts a body elsewhere without sweeping the way there: a running collider's entry forgets its
 * last place, so the jump does not count as travel.
 */
#include "engine/physics/Body.h"

#include "engine/core/Static.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Node.h"

namespace engine {

void Body::Teleport(Vec3 world)
{
    GetNode().SetPosition(world);
    if (const auto& collider = GetNode().Get<BoxCollider>(); collider.IsRunning())
        Static<CollisionWorld>().ForgetPath(collider);
}

void Body::Validate() const
{
    GetNode().Get<BoxCollider>();
}

}
