/*
 * Hands the painting to the ParticleSystem on the same node, looked up at each draw, with the
 * node's world pose.
 */
#include "engine/effects/CanvasParticles.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace engine {

void CanvasParticles::Draw(Painter& painter, Color tint) const
{
    GetNode().Get<ParticleSystem>().Paint(painter, GetNode().WorldPose(), tint);
}

void CanvasParticles::Validate() const
{
    GetNode().Get<ParticleSystem>();
}

}
