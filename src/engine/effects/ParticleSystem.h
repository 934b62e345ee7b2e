#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/draw/Drawable.h"
#include "engine/effects/Emitter.h"

namespace engine {

// A whole effect on one node, which its particles follow. Between drawings it is no more than a clock.
//
//   ParticleSystem:
//     loop: false
//     playOnEnable: true
//     delay: 0
//     clock: Scaled
//     accent: "#7df9ff"     # for the emitters that ask for it
//     depth: -0.2           # added to the node's z
//     emitters:             # named, so that a template can change one of its base's; drawn as listed
//       sparks: {sprite: Fx/particles/spark, count: 6, speed: [300, 500]}       # see Emitter
//
// Below a canvas, give the node a CanvasParticles as well.
class ParticleSystem final : public Drawable {
public:
    bool loop = false;

    // When the last particle of a playing is gone. Switching the system off ends the playing without it.
    Signal<> stopped;

    // From the beginning, with new dice.
    void Play();
    bool IsPlaying() const { return isPlaying; }

    void ReadFields(Fields& fields) override;
    void ListHandlers(Handlers& handlers) override;

    float Depth() const override { return Drawable::Depth() + depth; }
    void Draw(Painter& painter) override;
    void Foresee() const override;

private:
    friend class CanvasParticles;

    void OnEnable() override;
    void OnDisable() override { isPlaying = false; }
    void Update() override;

    void Paint(Painter& painter, const Pose& plane, Color tint) const;

    std::vector<Emitter> emitters;
    Color accent;
    float depth = 0;
    float delay = 0;
    float duration = 0;
    Clock clock = Clock::Scaled;
    bool playOnEnable = true;

    bool isPlaying = false;
    double startTime = 0;
    std::uint64_t seed = 0;
};

}
