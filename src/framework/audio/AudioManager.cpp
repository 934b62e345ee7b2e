/*
 * Forwards the game's sound calls to the engine's current Audio, turning sound names into the
 * string ids it works with. The manager holds no data: it looks Audio up again for every request,
 * so no reference to it can go stale here. The pause and unpause pairs are one engine call with a
 * flag. Counting, validity and distance build on the lookups of this class.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Static.h"
#include "engine/scene/Node.h"

namespace framework {

// The enumerator's own name becomes the id, so renaming one changes which sound is looked up.
SoundId::SoundId(AudioName name) : text(NameOf(name)) {}

AudioManager& AudioManager::Instance()
{
    return Static<AudioManager>();
}

AudioManager::Sound AudioManager::Play(SoundId sound, float volume, float delay, float startTime)
{
    // The settings are filled by position: volume, delay, start time, then parent and position in
    // the longer overloads. Their order must match the engine's fields.
    return Audio::Current().Play(sound.text, {volume, delay, startTime});
}

AudioManager::Sound AudioManager::Play(SoundId sound, Node& parent, float volume, float delay, float startTime)
{
    return Audio::Current().Play(sound.text, {volume, delay, startTime, &parent});
}

AudioManager::Sound AudioManager::Play(SoundId sound, Vec3 position, Node* parent, float volume, float delay,
                                       float startTime)
{
    return Audio::Current().Play(sound.text, {volume, delay, startTime, parent, position});
}

AudioManager::Sound AudioManager::PlayAfter(SoundId sound, Sound playing, float volume, float startTime)
{
    // Named fields here, because `delay` is skipped and keeps its default.
    return Audio::Current().PlayAfter(sound.text, playing, {.volume = volume, .startTime = startTime});
}

bool AudioManager::Stop(SoundId sound, float fadeOut)
{
    return Audio::Current().Stop(sound.text, fadeOut);
}

void AudioManager::StopAll(float fadeOut)
{
    Audio::Current().StopAll(fadeOut);
}

void AudioManager::PauseAll()
{
    Audio::Current().SetAllPaused(true);
}

void AudioManager::UnpauseAll()
{
    Audio::Current().SetAllPaused(false);
}

void AudioManager::PauseCategory(std::string_view category)
{
    Audio::Current().SetCategoryPaused(category, true);
}

void AudioManager::UnpauseCategory(std::string_view category)
{
    Audio::Current().SetCategoryPaused(category, false);
}

void AudioManager::DetachAllAudios(const Node& parent)
{
    Audio::Current().DetachAll(parent);
}

bool AudioManager::IsPlaying(SoundId sound) const
{
    // Leaves `includePaused` at false, so a paused sound does not count as playing.
    return GetPlayingAudioObjectsCount(sound) > 0;
}

std::vector<AudioManager::Sound> AudioManager::GetPlayingAudioObjects(bool includePaused) const
{
    return Audio::Current().Playing(includePaused);
}

std::vector<AudioManager::Sound> AudioManager::GetPlayingAudioObjects(SoundId sound, bool includePaused) const
{
    return Audio::Current().PlayingWithId(sound.text, includePaused);
}

std::vector<AudioManager::Sound> AudioManager::GetPlayingAudioObjectsInCategory(std::string_view category,
                                                                                bool includePaused) const
{
    return Audio::Current().PlayingInCategory(category, includePaused);
}

int AudioManager::GetPlayingAudioObjectsCount(SoundId sound, bool includePaused) const
{
    return static_cast<int>(GetPlayingAudioObjects(sound, includePaused).size());
}

Ref<Node> AudioManager::GetCurrentAudioListener() const
{
    return Audio::Current().listener;
}

bool AudioManager::IsValidAudioID(SoundId sound) const
{
    // An id counts as valid exactly when an item is found for it.
    return GetAudioItem(sound) != nullptr;
}

const AudioItem* AudioManager::GetAudioItem(SoundId sound) const
{
    return Audio::Current().FindItem(sound.text);
}

float AudioManager::GetAudioItemMaxDistance(SoundId sound) const
{
    const AudioItem* item = GetAudioItem(sound);
    // An unknown id gives 0, the same as an item whose maximum distance is 0; IsValidAudioID tells
    // them apart.
    return item ? item->maxDistance : 0;
}

const AudioItem& AudioManager::AddToCategory(const AudioCategory& category, std::shared_ptr<AudioClip> clip,
                                             SoundId sound)
{
    // Only the id and the clip are set, and the other fields of the item keep their defaults. The
    // id is copied into a string because SoundId merely views its text.
    return Audio::Current().AddItem(category, {.id = std::string(sound.text), .clip = std::move(clip)});
}

void AudioManager::AddToCategory(const AudioCategory& category, const AudioItem& item)
{
    // Takes the id from the item itself, and gives no reference back, unlike the overload above.
    Audio::Current().AddItem(category, item);
}

bool AudioManager::RemoveAudioItem(SoundId sound)
{
    return Audio::Current().RemoveItem(sound.text);
}

Ref<AudioCategory> AudioManager::GetCategory(std::string_view name) const
{
    return Audio::Current().FindCategory(name);
}

AudioCategory& AudioManager::NewCategory(std::string_view name)
{
    return Audio::Current().NewCategory(name);
}

void AudioManager::RemoveCategory(std::string_view name)
{
    Audio::Current().RemoveCategory(name);
}

float AudioManager::GetCategoryVolume(std::string_view name) const
{
    return Audio::Current().CategoryVolume(name);
}

void AudioManager::SetCategoryVolume(std::string_view name, float volume)
{
    Audio::Current().SetCategoryVolume(name, volume);
}

float AudioManager::GetGlobalVolume() const
{
    return Audio::Current().globalVolume;
}

void AudioManager::SetGlobalVolume(float volume)
{
    // Passed on as given, with no clamping here; unlike a category's volume, this is a plain field
    // of Audio.
    Audio::Current().globalVolume = volume;
}

}
