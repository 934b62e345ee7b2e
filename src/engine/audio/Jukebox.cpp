/*
 * Keeps one current tune and, in `entry`, its place in the playlist if it came from there. Play
 * cross-fades from the former tune and clears `entry`; PlayEntry goes through Play and sets
 * `entry` afterwards. Step, called repeatedly, moves the list on when a tune has ended by itself.
 */
#include "engine/audio/Jukebox.h"

#include "engine/audio/Audio.h"

#include <utility>

namespace engine {

Ref<AudioObject> Jukebox::Play(std::string_view id, const Playback& playback)
{
    const Ref<AudioObject> former = Current();
    const Ref<AudioObject> next = audio.Play(id, playback);
    // An id that gives no sound leaves the former tune playing and the playlist as it was.
    if (!next)
        return nullptr;

    if (former) {
        former->Stop(CrossFadeSeconds);
        // A former tune that was paused or still waiting has ended at once, so there is nothing to
        // fade across and the next begins at full volume.
        if (former->IsPlaying())
            next->FadeIn(CrossFadeSeconds);
    }
    next->SetPaused(!enabled);
    current = next;
    entry.reset();
    return next;
}

bool Jukebox::Stop(float fadeOutSeconds)
{
    const Ref<AudioObject> stopped = Current();
    current = nullptr;
    entry.reset();
    if (stopped)
        stopped->Stop(fadeOutSeconds);
    return bool(stopped);
}

Ref<AudioObject> Jukebox::Current() const
{
    return current && current->IsPlaying(true) ? current : nullptr;
}

bool Jukebox::Pause()
{
    if (Current())
        current->SetPaused(true);
    return bool(Current());
}

bool Jukebox::Unpause()
{
    // While the music is disabled this keeps it paused.
    if (Current())
        current->SetPaused(!enabled);
    return bool(Current());
}

bool Jukebox::IsPaused() const
{
    return Current() && current->paused;
}

void Jukebox::SetEnabled(bool value)
{
    if (std::exchange(enabled, value) != value && Current())
        current->SetPaused(!enabled);
}

void Jukebox::SetPlaylist(std::vector<std::string> ids)
{
    playlist = std::move(ids);
    entry.reset();
}

int Jukebox::Enqueue(std::string_view id)
{
    playlist.emplace_back(id);
    return static_cast<int>(playlist.size()) - 1;
}

Ref<AudioObject> Jukebox::PlayEntry(std::size_t index)
{
    entry.reset();
    if (playlist.empty())
        return nullptr;

    // Makes the list go round: in a list of three, the one before entry 0 is 0 + 3 - 1 = 2, and
    // the one after entry 2 is 3 % 3 = 0.
    index %= playlist.size();
    const Ref<AudioObject> tune = Play(playlist[index]);
    if (tune) {
        tune->item.loop = false; // Or the rest of the list would never be heard.
        entry = index;
    }
    return tune;
}

void Jukebox::Step()
{
    if (!enabled)
        Pause();
    if (!entry)
        return;

    // A tune that someone has stopped takes the playlist with it.
    if (!current || current->stopped)
        entry.reset();
    else if (current->ended)
        PlayNext();
}

}
