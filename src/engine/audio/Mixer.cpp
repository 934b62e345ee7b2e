/*
 * Mixes voices into blocks of stereo frames. Add leaves a voice in `arriving` under the mutex;
 * Render takes it over, lets each voice add itself to the block, drops those that are finished and
 * limits the sum. The game thread steers a voice through its atomics, and the gain moves towards
 * them frame by frame.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float RampPerFrame = 1 / (0.01f * SampleRate);    // Full scale in 10 ms.
constexpr float ReleasePerFrame = 1 / (0.25f * SampleRate); // Slow enough not to follow single waves.

float Approach(float value, float target)
{
    // The last step lands exactly on the target, so a gain does reach the 0 that AddTo tests for.
    return std::abs(target - value) <= RampPerFrame ? target : value + std::copysign(RampPerFrame, target - value);
}

}

Voice::Voice(std::unique_ptr<SampleStream> source, bool looping, float pitch, Vec2 gains)
    : wantedLeft(gains.x), wantedRight(gains.y), stream(std::move(source)), loop(looping), step(pitch),
      gain{gains.x, gains.y}
{
}

void Voice::SetGains(Vec2 gains)
{
    wantedLeft = gains.x;
    wantedRight = gains.y;
}

bool Voice::AddTo(std::span<StereoFrame> mix, bool held)
{
    const bool ending = stopped;
    const bool resting = ending || held || paused;
    const StereoFrame wanted = resting ? StereoFrame() : StereoFrame{wantedLeft, wantedRight};

    for (StereoFrame& out : mix) {
        // Once faded out, a stopped voice is finished, while a held or paused one stays without
        // reading further and later resumes from the same frame.
        if (resting && gain.left == 0 && gain.right == 0)
            return !ending;

        // The first phase of 2 makes this run twice and fill both `from` and `to`. Later, at pitch
        // 1.5, a phase of 0.25 becomes 1.75, so one frame is pulled and 0.75 is left.
        for (; phase >= 1; phase -= 1) {
            // Checked one pull late, so that the last real frame still glides into the silent one
            // Pull returned at the end.
            if (exhausted)
                return false;
            from = to;
            to = Pull();
        }

        gain = {Approach(gain.left, wanted.left), Approach(gain.right, wanted.right)};
        out.left += Lerp(from.left, to.left, phase) * gain.left;
        out.right += Lerp(from.right, to.right, phase) * gain.right;
        phase += step;
    }
    return true;
}

StereoFrame Voice::Pull()
{
    if (unread.empty())
        unread = stream->Read();
    if (unread.empty() && loop) {
        stream->Seek(0);
        // If even the start yields nothing, the voice counts as exhausted instead of looping
        // forever.
        unread = stream->Read();
    }

    exhausted = unread.empty();
    if (exhausted)
        return {};
    const StereoFrame frame = unread.front();
    unread = unread.subspan(1);
    return frame;
}

void Mixer::Add(std::shared_ptr<Voice> voice)
{
    const std::lock_guard lock(mutex);
    arriving.push_back(std::move(voice));
}

void Mixer::Render(std::span<StereoFrame> mix)
{
    {
        // Held just for the handover, so Add never waits for the mixing itself.
        const std::lock_guard lock(mutex);
        voices.insert(voices.end(), arriving.begin(), arriving.end());
        arriving.clear();
    }

    std::ranges::fill(mix, StereoFrame());
    for (std::shared_ptr<Voice>& voice : voices)
        if (!voice->AddTo(mix, held))
            voice.reset();
    std::erase(voices, nullptr);
    Limit(mix);
}

void Mixer::Limit(std::span<StereoFrame> mix)
{
    for (StereoFrame& frame : mix) {
        limiterGain += (1 - limiterGain) * ReleasePerFrame;
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        // Turns down at once and recovers slowly: a peak of 1.8 at gain 1 sets the gain to 0.5,
        // which brings that frame to exactly 0.9.
        if (peak * limiterGain > Ceiling)
            limiterGain = Ceiling / peak;
        frame = {frame.left * limiterGain, frame.right * limiterGain};
    }
}

}
