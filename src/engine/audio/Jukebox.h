#pragma once

#include "engine/audio/AudioObject.h"

#include <string_view>
#include <vector>

namespace engine {

class Audio;

// The music: one tune at a time, each fading into the next, chosen by hand or from a playlist that goes round.
class Jukebox {
public:
    static constexpr float CrossFadeSeconds = 0.8f;

    explicit Jukebox(Audio& owner) : audio(owner) {}

    // Leaves the playlist.
    Ref<AudioObject> Play(std::string_view id, const Playback& playback = {});
    bool Stop(float fadeOutSeconds = 0);
    Ref<AudioObject> Current() const;

    // Both say whether there was music.
    bool Pause();
    bool Unpause();
    bool IsPaused() const;

    // Music that is disabled is held where it is, and so is any that starts meanwhile.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    const std::vector<std::string>& Playlist() const { return playlist; }
    void SetPlaylist(std::vector<std::string> ids);
    // Gives the tune's index in the playlist.
    int Enqueue(std::string_view id);
    Ref<AudioObject> PlayPlaylist() { return PlayEntry(0); }
    Ref<AudioObject> PlayNext() { return entry ? PlayEntry(*entry + 1) : nullptr; }
    Ref<AudioObject> PlayPrevious() { return entry ? PlayEntry(*entry + playlist.size() - 1) : nullptr; }
    bool IsPlaylistPlaying() const { return entry.has_value(); }

private:
    friend class Audio;

    Ref<AudioObject> PlayEntry(std::size_t index);
    void Step();

    Audio& audio;
    Ref<AudioObject> current;
    bool enabled = true;
    std::vector<std::string> playlist;
    std::optional<std::size_t> entry;
};

}
