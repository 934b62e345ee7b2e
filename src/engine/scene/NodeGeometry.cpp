#include "engine/scene/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position)
{
    offset = position - Vec3(anchorPoint, 0);
    MarkMoved();
}

void Node::SetLocalX(float x)
{
    offset.x = x - anchorPoint.x;
    MarkMoved();
}

void Node::SetLocalY(float y)
{
    offset.y = y - anchorPoint.y;
    MarkMoved();
}

void Node::SetLocalZ(float z)
{
    offset.z = z;
    MarkMoved();
}

void Node::SetScale(Vec2 value)
{
    scale = value;
    MarkMoved();
}

void Node::SetAngles(Vec3 degrees)
{
    angles = degrees;
    MarkMoved();
}

const Pose& Node::WorldPose() const
{
    if (worldPoseIsStale) {
        Vec2 seenScale = scale;
        if (angles.x != 0 || angles.y != 0)
            seenScale *= Vec2(std::cos(angles.y * RadiansPerDegree), std::cos(angles.x * RadiansPerDegree));

        const Pose local = Pose::From(LocalPosition(), angles.z, seenScale);
        worldPose = parent ? parent->WorldPose() * local : local;
        worldPoseIsStale = false;
    }
    return worldPose;
}

void Node::SetPosition(Vec3 world)
{
    const Pose space = parent ? parent->WorldPose() : Pose();
    SetLocalPosition({space.Unapply(Vec2(world)).value_or(Vec2(0)), world.z - space.z});
}

void Node::SetSize(Vec2 value)
{
    if (value == size)
        return;
    extraSize = value - (parent ? parent->size : Vec2(0)) * anchors.Size();
    RefreshRect();
}

void Node::SetPivot(Vec2 value)
{
    pivot = value;
    RefreshRect();
    for (Node* child : children)
        child->RefreshRect();
}

void Node::SetAnchors(const Rect& value)
{
    anchors = value;
    RefreshRect();
}

void Node::SetAnchoredPosition(Vec2 position)
{
    offset = Vec3(position, offset.z);
    MarkMoved();
}

Rect Node::EdgeOffsets() const
{
    return {Vec2(offset) - extraSize * pivot, Vec2(offset) + extraSize * (1.0f - pivot)};
}

void Node::SetEdgeOffsets(const Rect& edges)
{
    extraSize = edges.Size();
    offset = Vec3(edges.min + extraSize * pivot, offset.z);
    RefreshRect();
}

void Node::RefreshRect()
{
    const Rect frame = parent ? parent->LocalRect() : Rect();
    const Vec2 newSize = extraSize + frame.Size() * anchors.Size();
    anchorPoint = frame.min + frame.Size() * (anchors.min + anchors.Size() * pivot);
    MarkMoved();

    if (std::exchange(size, newSize) != newSize)
        for (Node* child : children)
            child->RefreshRect();
}

// All below a stale node are stale already, so moving a node twice in a frame walks its branch only once.
void Node::MarkMoved()
{
    if (!std::exchange(worldPoseIsStale, true))
        for (Node* child : children)
            child->MarkMoved();
}

}
