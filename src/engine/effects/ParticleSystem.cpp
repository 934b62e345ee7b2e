/*
 * Plays a list of emitters against one clock and one seed. Play notes the start and draws a seed,
 * Update ends a playing that does not loop, and Paint hands each emitter the elapsed time, from
 * which it draws.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/draw/DrawAhead.h"
#include "engine/effects/CanvasParticles.h"
#include "engine/scene/Fields.h"

namespace engine {

void ParticleSystem::Play()
{
    isPlaying = true;
    startTime = Time::Now(clock) + delay;
    seed = Random::Cosmetic().Next();
}

void ParticleSystem::ReadFields(Fields& fields)
{
    fields.Read("loop", loop);
    fields.Read("playOnEnable", playOnEnable);
    fields.Read("delay", delay);
    fields.Read("clock", clock);
    fields.Read("accent", accent);
    fields.Read("depth", depth);

    if (const Data* named = fields.Take("emitters"))
        for (const Data& emitter : named->AsMap()) {
            fields.Decode(emitter, emitters.emplace_back());
            // The longest emitter decides when the whole system has ended.
            duration = std::max(duration, emitters.back().Duration());
        }
}

void ParticleSystem::ListHandlers(Handlers& handlers)
{
    handlers.Add("Play", &ParticleSystem::Play);
}

void ParticleSystem::Foresee() const
{
    const float scale = DrawAhead::LargestScale(GetNode().WorldPose());
    for (const Emitter& emitter : emitters)
        if (emitter.sprite)
            DrawAhead::Picture(*emitter.sprite, scale * emitter.LargestScale());
}

void ParticleSystem::Draw(Painter& painter)
{
    if (!GetNode().Find<CanvasParticles>())
        Paint(painter, ArtPose(), Color::White);
}

void ParticleSystem::OnEnable()
{
    if (playOnEnable)
        Play();
}

void ParticleSystem::Update()
{
    // During the delay the elapsed time is negative. With a delay of 0.5 and a duration of 1, the
    // end comes 1.5 seconds after Play.
    if (isPlaying && !loop && Time::Now(clock) - startTime >= duration) {
        // Cleared before the signal, so that a listener can call Play again and have it last.
        isPlaying = false;
        stopped.Emit();
    }
}

void ParticleSystem::Paint(Painter& painter, const Pose& plane, Color tint) const
{
    if (!isPlaying)
        return;

    Playing playing{seed, Time::Now(clock) - startTime, loop, plane, plane, Vec2(0), accent, tint};
    if (const float tilt = GetNode().Angles().x; tilt != 0) {
        // For an untilted right of (1, 0), up is (0, 1), and a tilt of 30 degrees makes the normal
        // (0, -0.5).
        playing.facing.up = {-plane.right.y, plane.right.x};
        playing.normal = playing.facing.up * -std::sin(tilt * RadiansPerDegree);
    }

    // Restarted from the same seed at each painting, so an emitter keeps its own number throughout
    // a playing.
    RandomStream seeds(seed);
    for (const Emitter& emitter : emitters) {
        playing.seed = seeds.Next();
        emitter.Draw(painter, playing);
    }
}

}
