/*
 * Returns a particle effect to its pool as soon as its system reports that it has stopped. Until
 * then LateUpdate can tie it to the place of one node and the depth of another.
 */
#include "game/battle/ParticleAutoRecycle.h"

#include "engine/effects/ParticleSystem.h"
#include "framework/pool/PoolManager.h"

namespace game {

void ParticleAutoRecycle::Validate() const
{
    GetNode().Get<ParticleSystem>();
}

void ParticleAutoRecycle::OnCreate()
{
    auto& particles = GetNode().Get<ParticleSystem>();
    // A looping system would not stop by itself, and the node would not find its way back to the
    // pool.
    particles.loop = false;
    particles.stopped.Add({this, &ParticleAutoRecycle::Recycle});
}

void ParticleAutoRecycle::OnDisable()
{
    posTarget = nullptr;
    zTarget = nullptr;
}

// After the rigs have moved, or a flash would lag behind its recoiling gun.
void ParticleAutoRecycle::LateUpdate()
{
    Node& effect = GetNode();
    if (posTarget)
        effect.SetPosition({Vec2(posTarget->Position()), effect.Position().z - 0.0001f});
    // This comes second, so that the depth of zTarget wins over the one set just above.
    if (zTarget)
        effect.SetPosition({Vec2(effect.Position()), zTarget->Position().z});
}

void ParticleAutoRecycle::Recycle()
{
    PoolManager::Despawn(GetNode());
}

}
