/*
 * Puts a node where a bone is, by turning the bone's world pose into the space of the node's
 * parent. The bone is found by name on creation; from then on the rig's player calls Follow
 * whenever it moves its followers, and OnEnable calls it at once.
 */
#include "engine/rig/BoneFollower.h"

#include "engine/rig/RigData.h"
#include "engine/rig/RigRenderer.h"

namespace engine {
namespace {

float DegreesOf(Vec2 direction)
{
    return std::atan2(direction.y, direction.x) / RadiansPerDegree;
}

}

void BoneFollower::ReadFields(Fields& fields)
{
    fields.Need("bone", boneName);
    fields.Read("turns", turns);
    if (!fields.Read("rig", rig))
        rig = GetNode().FindInParents<RigRenderer>();
}

void BoneFollower::Validate() const
{
    NeedBone();
}

std::size_t BoneFollower::NeedBone() const
{
    if (!rig || !rig->Player().Rig())
        throw Error("there is no rig to follow");
    if (const auto index = rig->Player().Rig()->FindBone(boneName))
        return *index;
    throw Error("there is no bone \"{}\"", boneName);
}

void BoneFollower::OnCreate()
{
    bone = NeedBone();
    rig->Player().AddFollower({this, &BoneFollower::Follow});
}

void BoneFollower::OnEnable()
{
    Follow();
}

void BoneFollower::Follow()
{
    if (!IsRunning() || !rig || !rig->Player().Rig())
        return;

    Node& follower = GetNode();
    const Pose above = follower.At("..").WorldPose();
    const Pose world = rig->BoneInWorld(bone);
    const std::optional<Vec2> place = above.Unapply(world.origin);
    // Without a position in the parent's space, the node stays where it was.
    if (!place)
        return;

    follower.SetLocalPosition({*place, follower.LocalPosition().z});
    // Unapply takes points, so the direction is added to the parent's origin first. Under a parent
    // turned by 90 degrees, a bone pointing along (0, 1) gives (1, 0), an angle of 0.
    if (turns)
        follower.SetAngle(DegreesOf(above.Unapply(above.origin + world.right).value_or(Vec2(1, 0))));
}

}
