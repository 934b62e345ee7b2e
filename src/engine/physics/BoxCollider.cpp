/*
 * Ties a box to its node's pose and keeps it entered in the shared collision world while it is
 * enabled. ClosestPoint uses the pose of the moment, not that of the last step.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Static.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Fields.h"

namespace engine {

const std::string& BoxCollider::Tag() const
{
    return GetNode().tag;
}

Vec2 BoxCollider::ClosestPoint(Vec2 point) const
{
    return Box::From(GetNode().WorldPose(), size, offset).ClosestPoint(point);
}

void BoxCollider::ReadFields(Fields& fields)
{
    fields.Read("size", size);
    fields.Read("offset", offset);
    fields.Read("trigger", trigger);
}

void BoxCollider::OnEnable()
{
    Static<CollisionWorld>().Add(*this);
}

// Relies on the slot that Add gave this collider, so it must follow an OnEnable.
void BoxCollider::OnDisable()
{
    Static<CollisionWorld>().Remove(*this);
}

}
