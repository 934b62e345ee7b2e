/*
 * Declares one entry point for the game's sounds, music and volumes, with SoundId letting calls
 * take an enumerator or a string. Single sounds and music have separate sets of calls: the former
 * go to the engine's Audio, the latter to its Jukebox, which also keeps the playlist. The class
 * has no data members, so its const methods promise only that the manager itself is unchanged.
 * Playing calls give back a Ref to an audio object, which can be handed to PlayAfter to chain
 * another sound.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/audio/AudioName.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
// Names are enough for the signatures below, so users of this header do not pull in the engine's
// audio headers.
class AudioClip;
class AudioObject;
class Node;
struct AudioCategory;
struct AudioItem;
}

namespace framework {

using namespace engine;

// A sound as an argument: an AudioName, or the id itself.
struct SoundId {
    // Not explicit, so that a call can pass a name, a literal or a string directly.
    SoundId(AudioName name);
    // `id` must not be null: a string_view measures it up to its terminator.
    SoundId(const char* id) : text(id) {}
    SoundId(const std::string& id) : text(id) {}
    SoundId(std::string_view id) : text(id) {}

    // A view, not a copy. A temporary string lasts until the end of the call it is passed to, but
    // a SoundId kept longer would dangle.
    std::string_view text;
};

// The game's only way to make sound. To look into a result, include "engine/audio/AudioObject.h".
class AudioManager {
public:
    using Sound = Ref<AudioObject>;

    static constexpr std::string_view EffectCategory = "Effect";
    static constexpr std::string_view BgmCategory = "Bgm";

    static AudioManager& Instance();

    Sound Play(SoundId sound, float volume = 1, float delay = 0, float startTime = 0);
    Sound Play(SoundId sound, Node& parent, float volume = 1, float delay = 0, float startTime = 0);
    Sound Play(SoundId sound, Vec3 position, Node* parent, float volume = 1, float delay = 0, float startTime = 0);
    Sound PlayAfter(SoundId sound, Sound playing, float volume = 1, float startTime = 0);
    bool Stop(SoundId sound, float fadeOut = 0);
    void StopAll(float fadeOut = 0);
    void PauseAll();
    void UnpauseAll();
    void PauseCategory(std::string_view category);
    void UnpauseCategory(std::string_view category);
    void DetachAllAudios(const Node& parent);

    Sound PlayMusic(SoundId sound, float volume = 1, float delay = 0, float startTime = 0);
    Sound PlayMusic(SoundId sound, Node& parent, float volume = 1, float delay = 0, float startTime = 0);
    Sound PlayMusic(SoundId sound, Vec3 position, Node* parent, float volume = 1, float delay = 0, float startTime = 0);
    bool StopMusic(float fadeOut = 0);
    bool PauseMusic();
    bool UnpauseMusic();
    bool IsMusicPaused() const;
    void EnableMusic(bool enable);
    bool IsMusicEnabled() const;
    Sound GetCurrentMusic() const;

    int EnqueueMusic(SoundId sound);
    std::vector<std::string> GetMusicPlaylist() const;
    void SetMusicPlaylist(std::vector<std::string> playlist);
    void ClearPlaylist();
    Sound PlayMusicPlaylist();
    Sound PlayNextMusicOnPlaylist();
    Sound PlayPreviousMusicOnPlaylist();
    bool IsPlaylistPlaying() const;

    bool IsPlaying(SoundId sound) const;
    // Paused sounds are left out of these queries unless asked for.
    std::vector<Sound> GetPlayingAudioObjects(bool includePaused = false) const;
    std::vector<Sound> GetPlayingAudioObjects(SoundId sound, bool includePaused = false) const;
    std::vector<Sound> GetPlayingAudioObjectsInCategory(std::string_view category, bool includePaused = false) const;
    int GetPlayingAudioObjectsCount(SoundId sound, bool includePaused = false) const;
    Ref<Node> GetCurrentAudioListener() const;

    // Or a literal id would be taken for the flag.
    std::vector<Sound> GetPlayingAudioObjects(const char* id) const { return GetPlayingAudioObjects(id, false); }

    bool IsValidAudioID(SoundId sound) const;
    // Null for an unknown id.
    const AudioItem* GetAudioItem(SoundId sound) const;
    float GetAudioItemMaxDistance(SoundId sound) const;
    // Makes the item from a clip and an id; the overload below takes one already filled in.
    const AudioItem& AddToCategory(const AudioCategory& category, std::shared_ptr<AudioClip> clip, SoundId sound);
    void AddToCategory(const AudioCategory& category, const AudioItem& item);
    bool RemoveAudioItem(SoundId sound);

    Ref<AudioCategory> GetCategory(std::string_view name) const;
    AudioCategory& NewCategory(std::string_view name);
    void RemoveCategory(std::string_view name);
    float GetCategoryVolume(std::string_view name) const;
    void SetCategoryVolume(std::string_view name, float volume);
    float GetGlobalVolume() const;
    void SetGlobalVolume(float volume);
};

}
