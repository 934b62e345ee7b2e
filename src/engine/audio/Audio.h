#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Jukebox.h"
#include "engine/core/Callback.h"

#include <map>

namespace engine {

class SoundDevice;

// Plays the items of the sound list by id. What is playing, and for how long, follows the engine's unscaled time, so
// it is the same with a sound device and without. An unknown id or category is logged as an error and does nothing.
class Audio {
public:
    using Sounds = std::vector<Ref<AudioObject>>;

    Audio();
    ~Audio();

    static Audio& Current();

    // Empty when the item's gap holds it back.
    Ref<AudioObject> Play(std::string_view id, const Playback& playback = {});
    Ref<AudioObject> PlayAfter(std::string_view id, Ref<AudioObject> predecessor, const Playback& playback = {});
    Jukebox& Music() { return music; }

    // Says whether any was playing.
    bool Stop(std::string_view id, float fadeOutSeconds = 0);
    void StopAll(float fadeOutSeconds = 0);
    void SetAllPaused(bool paused);
    void SetCategoryPaused(std::string_view category, bool paused);

    // The sounds at or below the node stay where they are, and no longer end with it.
    void DetachAll(const Node& parent);

    Sounds Playing(bool includePaused = false) const;
    Sounds PlayingWithId(std::string_view id, bool includePaused = false) const;
    Sounds PlayingInCategory(std::string_view category, bool includePaused = false) const;

    const AudioItem* FindItem(std::string_view id) const;
    // Replaces an item of the same id.
    const AudioItem& AddItem(const AudioCategory& category, AudioItem item);
    bool RemoveItem(std::string_view id);

    Ref<AudioCategory> FindCategory(std::string_view name);
    // Gives the one of that name if there is one.
    AudioCategory& NewCategory(std::string_view name);
    // With its items and their sounds.
    void RemoveCategory(std::string_view name);
    float CategoryVolume(std::string_view name);
    void SetCategoryVolume(std::string_view name, float volume);

    float globalVolume = 1;

    // Where sounds with a place are heard from; without one, the world's origin.
    Ref<Node> listener;

    // Hears the id of every sound that is played.
    Signal<std::string> played;

    // With SoundOutput::Recording: the mix since the last call.
    std::vector<StereoFrame> TakeRecording();

private:
    friend class Engine;

    struct Entry {
        AudioItem item;
        const AudioCategory* category = nullptr;
        std::optional<double> lastStart;
    };

    void ReadSoundList();
    Ref<AudioCategory> NeedCategory(std::string_view name);
    void MakeRoom(const AudioItem& item);
    void Step();
    void Record();

    std::map<std::string, AudioCategory, std::less<>> categories;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::unique_ptr<AudioObject>> sounds; // The oldest first.
    Jukebox music{*this};

    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<SoundDevice> device;
    std::vector<StereoFrame> recording;
    std::size_t recordedFrames = 0;
};

}
