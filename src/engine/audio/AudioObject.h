#pragma once

#include "engine/audio/AudioItem.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class Mixer;
class Node;
class Voice;

// How one playing differs from its item.
struct Playback {
    float volume = 1;
    float delay = 0;
    float startTime = 0;
    Ref<Node> parent;             // The sound moves with it and ends with it.
    std::optional<Vec3> position; // In the world. With neither this nor a parent, a sound has no place.
};

// One playing of an item. A reference to it reads as empty soon after it has ended.
class AudioObject : public Object {
public:
    AudioObject(AudioItem played, const AudioCategory& itsCategory, const Playback& playback, Mixer* output);

    const std::string& Id() const { return item.id; }

    // A sound that waits for its turn, or is fading out, is playing.
    bool IsPlaying(bool includePaused = false) const { return !ended && (includePaused || !paused); }

    void Stop(float fadeOutSeconds = 0);
    void SetPaused(bool value) { paused = value; }

private:
    friend class Audio;
    friend class Jukebox;

    void FadeIn(float seconds);
    void Advance(float seconds, Vec2 listener, float globalVolume);
    bool Wait(float seconds);
    void Start(Vec2 gains);
    void PlayOn(float seconds);
    void FollowParent();
    void Detach();
    Vec2 Gains(Vec2 listener) const;

    AudioItem item;
    Ref<const AudioCategory> category;
    Mixer* mixer; // Null when nobody listens.
    std::shared_ptr<Voice> voice;

    float volume;
    float pitch = 1;
    float delay;
    float time;
    Ref<AudioObject> predecessor;

    float fade = 1;
    float fadePerSecond = 0;
    bool started = false;
    bool paused = false;
    bool stopped = false; // Rather than left to reach its end.
    bool ended = false;

    Ref<Node> parent;
    std::optional<Vec2> offsetFromParent;
    std::optional<Vec2> position;
};

}
