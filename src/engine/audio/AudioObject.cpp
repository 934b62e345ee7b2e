/*
 * Carries one playing from its wait through its start and fades to its end. Advance is the step
 * that drives it: it follows the parent, then waits, starts or plays on, and last passes the pause
 * and the gains to the voice. The object keeps its own clock in `time`, so it also runs its course
 * where there is no mixer and hence no voice.
 */
#include "engine/audio/AudioObject.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

AudioObject::AudioObject(AudioItem played, const AudioCategory& itsCategory, const Playback& playback, Mixer* output)
    : item(std::move(played)), category(&itsCategory), mixer(output), volume(playback.volume), delay(playback.delay),
      time(std::max(playback.startTime, 0.0f)), parent(playback.parent)
{
    if (item.pitchSpread > 0)
        pitch += Random::Cosmetic().Range(-item.pitchSpread, item.pitchSpread);
    if (playback.position)
        position = Vec2(*playback.position);
    if (parent)
        offsetFromParent = position ? *position - Vec2(parent->Position()) : Vec2(0);
}

void AudioObject::Stop(float fadeOutSeconds)
{
    stopped = true;
    // A fade moves only in PlayOn, which a waiting or paused sound does not reach, so such a sound
    // ends at once.
    if (fadeOutSeconds > 0 && started && !paused) {
        // The steeper fade wins: after Stop(2) the rate is -0.5, Stop(1) makes it -1, and Stop(4)
        // with its -0.25 changes nothing.
        fadePerSecond = std::min(fadePerSecond, -1 / fadeOutSeconds);
        return;
    }

    ended = true;
    if (voice)
        voice->Stop();
}

void AudioObject::FadeIn(float seconds)
{
    // The fade of 0 does not end the sound, because PlayOn stops it only when the rate is
    // negative. The seconds must be above 0.
    fade = 0;
    fadePerSecond = 1 / seconds;
}

void AudioObject::Advance(float seconds, Vec2 listener, float globalVolume)
{
    FollowParent();
    if (!ended && !paused) {
        if (started)
            PlayOn(seconds);
        else if (!Wait(seconds))
            Start(Gains(listener) * globalVolume);
    }

    if (voice && !ended) {
        voice->SetPaused(paused);
        voice->SetGains(Gains(listener) * globalVolume);
    }
}

// Says whether there is more waiting to do.
bool AudioObject::Wait(float seconds)
{
    if (predecessor && predecessor->IsPlaying(true))
        return true;
    // Tested before the subtraction: with a delay of 0.05 and steps of 0.02, three calls wait and
    // the fourth starts the sound. The delay does not run while a predecessor is still playing or
    // paused.
    const bool waiting = delay > 0;
    delay -= seconds;
    return waiting;
}

void AudioObject::Start(Vec2 gains)
{
    started = true;
    if (auto stream = mixer ? item.clip->Open() : nullptr) {
        if (time > 0)
            stream->Seek(static_cast<std::size_t>(time * SampleRate));
        voice = std::make_shared<Voice>(std::move(stream), item.loop, pitch, gains);
        mixer->Add(voice);
    }
}

void AudioObject::PlayOn(float seconds)
{
    // Counts seconds of the clip, not of the game: at pitch 1.5, two seconds of play move it by
    // three.
    time += seconds * pitch;
    fade = std::clamp(fade + fadePerSecond * seconds, 0.0f, 1.0f);
    if (fade == 0 && fadePerSecond < 0)
        Stop();
    else if (!item.loop && time >= item.clip->Seconds())
        ended = true; // The speakers lag a little, so the voice is left to run out by itself.
}

void AudioObject::FollowParent()
{
    if (!offsetFromParent)
        return;
    if (parent)
        position = Vec2(parent->Position()) + *offsetFromParent;
    else
        Stop();
}

void AudioObject::Detach()
{
    // Fixes the last position first. Without the offset, a missing parent no longer stops the
    // sound.
    FollowParent();
    parent = nullptr;
    offsetFromParent.reset();
}

Vec2 AudioObject::Gains(Vec2 listener) const
{
    // The root keeps the loudness even through a cross-fade.
    const float level = item.volume * volume * std::sqrt(fade) * (category ? category->volume : 0);
    if (!position)
        return Vec2(level);

    // With maxDistance 40, a sound 20 units to the right has away.x 0.5 and nearness 0.5, which
    // gives 0.25 of the level on the left and 0.5 on the right.
    const Vec2 away = (*position - listener) / item.maxDistance;
    const float nearness = std::max(1 - Length(away), 0.0f);
    return Vec2(std::min(1 - away.x, 1.0f), std::min(1 + away.x, 1.0f)) * nearness * level;
}

}
