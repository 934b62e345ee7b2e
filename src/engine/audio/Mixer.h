#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <atomic>
#include <mutex>

namespace engine {

// One sound in the mix. The game thread steers it and the mixer reads it, and neither waits for the other.
// Every change is ramped, so none of them clicks.
class Voice {
public:
    Voice(std::unique_ptr<SampleStream> source, bool looping, float pitch, Vec2 gains);

    void SetGains(Vec2 gains);
    void SetPaused(bool value) { paused = value; }
    void Stop() { stopped = true; }

private:
    friend class Mixer;

    // False once there will be no more.
    bool AddTo(std::span<StereoFrame> mix, bool held);
    StereoFrame Pull();

    std::atomic<float> wantedLeft;
    std::atomic<float> wantedRight;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;

    std::unique_ptr<SampleStream> stream;
    std::span<const StereoFrame> unread;
    bool loop;
    bool exhausted = false;

    // The output lies `phase` of the way from one frame of the source to the next.
    StereoFrame from;
    StereoFrame to;
    float phase = 2;
    float step;
    StereoFrame gain;
};

// Sums the voices, and turns the sum down whenever a crowd of them would clip.
class Mixer {
public:
    static constexpr float Ceiling = 0.9f;

    // These two are for the game thread.
    void Add(std::shared_ptr<Voice> voice);
    void SetHeld(bool value) { held = value; }

    // For whichever one thread feeds the output.
    void Render(std::span<StereoFrame> mix);

private:
    void Limit(std::span<StereoFrame> mix);

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> arriving;
    std::atomic<bool> held = false;

    std::vector<std::shared_ptr<Voice>> voices;
    float limiterGain = 1;
};

}
