/*
 * Starts, tracks and stops sounds, and moves them on in Step. Play adds an AudioObject to the
 * list, the calls for stopping and pausing work on that list, and Step drops the sounds that have
 * ended before it advances the rest. The mixer may be absent, and the sounds then keep time
 * without being mixed. A mixer without a device means recording: Step renders into a buffer that
 * TakeRecording empties.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {

Audio::Audio()
{
    ReadSoundList();

    const SoundOutput output = Engine::Current().Options().soundOutput;
    if (output != SoundOutput::None)
        mixer = std::make_unique<Mixer>();
    if (output == SoundOutput::Device)
        device = std::make_unique<SoundDevice>(*mixer);

    // Without a device that opened, the mixer must go too, or Step would take this for recording
    // and fill the buffer without end. The device goes first, as it was given a reference to the
    // mixer.
    if (device && !device->IsOpen()) {
        device.reset();
        mixer.reset();
    }
}

// Defined here because the header only declares SoundDevice, and a unique_ptr needs the whole type
// to destroy it.
Audio::~Audio() = default;

Audio& Audio::Current()
{
    return Static<Audio>();
}

Ref<AudioObject> Audio::Play(std::string_view id, const Playback& playback)
{
    const auto found = entries.find(id);
    if (found == entries.end()) {
        Log::Error("There is no sound \"{}\".", id);
        return nullptr;
    }

    Entry& entry = found->second;
    const double start = Time::Now(Clock::Unscaled) + playback.delay;
    // With a gap of 0.1 and a last start at 5.0, a start at 5.05 is held back and one at 5.2 is
    // not. The difference is absolute because a delay can put the last start later than this one.
    // A sound held back does not move the last start.
    if (entry.lastStart && std::abs(start - *entry.lastStart) < entry.item.gap)
        return nullptr;
    entry.lastStart = start;

    MakeRoom(entry.item);
    const Ref<AudioObject> sound =
        sounds.emplace_back(std::make_unique<AudioObject>(entry.item, *entry.category, playback, mixer.get())).get();
    played.Emit(sound->Id());
    return sound;
}

Ref<AudioObject> Audio::PlayAfter(std::string_view id, Ref<AudioObject> predecessor, const Playback& playback)
{
    const Ref<AudioObject> sound = Play(id, playback);
    // The played signal has already been sent by now, so its listeners run before the predecessor
    // is set.
    if (sound)
        sound->predecessor = predecessor;
    return sound;
}

void Audio::MakeRoom(const AudioItem& item)
{
    int kept = 0;
    // Goes from the newest to the oldest and leaves one voice free for the sound about to start.
    // With 3 voices and three sounds playing, the two newest reach counts 1 and 2 and go on, and
    // the oldest reaches 3 and stops. Paused sounds count as well.
    for (auto sound = sounds.rbegin(); sound != sounds.rend(); ++sound)
        if ((*sound)->IsPlaying(true) && (*sound)->Id() == item.id && ++kept >= item.voices)
            (*sound)->Stop();
}

bool Audio::Stop(std::string_view id, float fadeOutSeconds)
{
    // Paused sounds are stopped too, and count for the result.
    const Sounds stopped = PlayingWithId(id, true);
    for (const Ref<AudioObject>& sound : stopped)
        sound->Stop(fadeOutSeconds);
    return !stopped.empty();
}

void Audio::StopAll(float fadeOutSeconds)
{
    music.Stop(fadeOutSeconds);
    for (const auto& sound : sounds)
        sound->Stop(fadeOutSeconds);
}

void Audio::SetAllPaused(bool paused)
{
    for (const auto& sound : sounds)
        sound->SetPaused(paused);
}

void Audio::SetCategoryPaused(std::string_view category, bool paused)
{
    if (NeedCategory(category))
        for (const Ref<AudioObject>& sound : PlayingInCategory(category, true))
            sound->SetPaused(paused);
}

void Audio::DetachAll(const Node& parent)
{
    for (const auto& sound : sounds)
        if (sound->parent && sound->parent->IsWithin(parent))
            sound->Detach();
}

Audio::Sounds Audio::Playing(bool includePaused) const
{
    Sounds playing;
    for (const auto& sound : sounds)
        if (sound->IsPlaying(includePaused))
            playing.emplace_back(sound.get());
    return playing;
}

Audio::Sounds Audio::PlayingWithId(std::string_view id, bool includePaused) const
{
    Sounds playing = Playing(includePaused);
    std::erase_if(playing, [&](const auto& sound) { return sound->Id() != id; });
    return playing;
}

Audio::Sounds Audio::PlayingInCategory(std::string_view category, bool includePaused) const
{
    Sounds playing = Playing(includePaused);
    // A sound may have no category, and then belongs to none that is asked for.
    std::erase_if(playing, [&](const auto& sound) { return !sound->category || sound->category->name != category; });
    return playing;
}

void Audio::Step()
{
    // Without focus the mixer is held and no sound advances, so what is heard and what is tracked
    // halt together.
    const bool hasFocus = Engine::Current().HasFocus();
    if (mixer)
        mixer->SetHeld(!hasFocus);

    if (hasFocus) {
        music.Step();
        // A sound that ends while it advances stays in the list until the next step with focus.
        std::erase_if(sounds, [](const auto& sound) { return sound->ended; });

        const Vec2 ears = listener ? Vec2(listener->Position()) : Vec2(0);
        for (const auto& sound : sounds)
            sound->Advance(Time::Delta(Clock::Unscaled), ears, std::clamp(globalVolume, 0.0f, 1.0f));
    }

    // Runs without focus too, so the recording keeps pace with real time.
    if (mixer && !device)
        Record();
}

void Audio::Record()
{
    // The total due is worked out from the whole elapsed time, so rounding errors do not add up
    // from step to step. At a rate of 48,000, times of 0.5 and then 0.51 seconds give 24,000 and
    // 24,480, and the second call renders 480 frames.
    const auto due = static_cast<std::size_t>(std::llround(Time::RealTime() * SampleRate));
    const std::size_t count = due - std::exchange(recordedFrames, due);
    recording.resize(recording.size() + count);
    mixer->Render(std::span(recording).last(count));
}

std::vector<StereoFrame> Audio::TakeRecording()
{
    // The count of recorded frames is left alone, so the next recording continues where this one
    // ends.
    return std::exchange(recording, {});
}

}
