/*
 * Forwards the music half of AudioManager to the Jukebox of the engine's current Audio. The
 * current tune, the playlist, and the paused and enabled states are read from there and changed
 * there, so nothing is cached here and all callers see the same music.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace framework {
namespace {

// Asked for anew at each call, so a change of the current Audio is followed.
Jukebox& Music()
{
    return Audio::Current().Music();
}

}

AudioManager::Sound AudioManager::PlayMusic(SoundId sound, float volume, float delay, float startTime)
{
    // Filled by position; the other two overloads extend the same order with parent and position.
    return Music().Play(sound.text, {volume, delay, startTime});
}

AudioManager::Sound AudioManager::PlayMusic(SoundId sound, Node& parent, float volume, float delay, float startTime)
{
    return Music().Play(sound.text, {volume, delay, startTime, &parent});
}

AudioManager::Sound AudioManager::PlayMusic(SoundId sound, Vec3 position, Node* parent, float volume, float delay,
                                            float startTime)
{
    return Music().Play(sound.text, {volume, delay, startTime, parent, position});
}

bool AudioManager::StopMusic(float fadeOut)
{
    return Music().Stop(fadeOut);
}

bool AudioManager::PauseMusic()
{
    return Music().Pause();
}

bool AudioManager::UnpauseMusic()
{
    return Music().Unpause();
}

bool AudioManager::IsMusicPaused() const
{
    return Music().IsPaused();
}

void AudioManager::EnableMusic(bool enable)
{
    Music().SetEnabled(enable);
}

bool AudioManager::IsMusicEnabled() const
{
    return Music().IsEnabled();
}

AudioManager::Sound AudioManager::GetCurrentMusic() const
{
    return Music().Current();
}

int AudioManager::EnqueueMusic(SoundId sound)
{
    return Music().Enqueue(sound.text);
}

std::vector<std::string> AudioManager::GetMusicPlaylist() const
{
    return Music().Playlist();
}

void AudioManager::SetMusicPlaylist(std::vector<std::string> playlist)
{
    // The list came by value, so moving it hands over the strings without a second copy.
    Music().SetPlaylist(std::move(playlist));
}

void AudioManager::ClearPlaylist()
{
    // Clearing is setting an empty list; no call is made here to stop the current tune.
    Music().SetPlaylist({});
}

AudioManager::Sound AudioManager::PlayMusicPlaylist()
{
    return Music().PlayPlaylist();
}

AudioManager::Sound AudioManager::PlayNextMusicOnPlaylist()
{
    return Music().PlayNext();
}

AudioManager::Sound AudioManager::PlayPreviousMusicOnPlaylist()
{
    return Music().PlayPrevious();
}

bool AudioManager::IsPlaylistPlaying() const
{
    return Music().IsPlaylistPlaying();
}

}
