/*
 * Ties a RigPlayer to a component's life: enabling starts it, disabling stops it, and drawing
 * hands it the component's pose, colour and properties.
 */
#include "engine/rig/RigRenderer.h"

#include "engine/draw/DrawAhead.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void RigRenderer::ReadFields(Fields& fields)
{
    player.ReadFields(fields);
    fields.Read("color", color);
}

void RigRenderer::Validate() const
{
    if (!player.Rig())
        throw Error("the field \"rig\" is missing");
}

void RigRenderer::OnEnable()
{
    Drawable::OnEnable();
    player.Start();
}

void RigRenderer::OnDisable()
{
    // The reverse order of OnEnable, so the player runs only within the base's enabled time.
    player.Stop();
    Drawable::OnDisable();
}

void RigRenderer::Foresee() const
{
    player.Foresee(GetNode().WorldPose());
}

void RigRenderer::Draw(Painter& painter)
{
    player.Draw(painter, ArtPose(), {color, Properties()});
}

}
