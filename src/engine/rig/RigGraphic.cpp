/*
 * Shows a RigPlayer as a Graphic: the player runs only while the component is enabled, and draws
 * at the node's world pose.
 */
#include "engine/rig/RigGraphic.h"

#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"

namespace engine {

void RigGraphic::ReadFields(Fields& fields)
{
    Graphic::ReadFields(fields);
    player.ReadFields(fields);
}

void RigGraphic::OnEnable()
{
    Graphic::OnEnable();
    player.Start();
}

void RigGraphic::OnDisable()
{
    // The reverse of OnEnable, so the player stops before the base does.
    player.Stop();
    Graphic::OnDisable();
}

void RigGraphic::Foresee() const
{
    player.Foresee(GetNode().WorldPose());
}

void RigGraphic::Draw(Painter& painter, Color tint) const
{
    player.Draw(painter, GetNode().WorldPose(), MakeBrush(tint));
}

}
