/*
 * Plays a rig's clips on several tracks and tells listeners what happens on them. Each tick moves
 * every track from stop to stop, and Replace is how clips enter and leave a track with a short
 * mix. Listeners may change a track or stop the player in the middle of this, so the code compares
 * a track's change count, or asks whether the run is still alive, before it goes on.
 */
#include "engine/rig/RigPlayer.h"

#include "engine/animation/Ticker.h"
#include "engine/core/Time.h"
#include "engine/rig/RigData.h"

namespace engine {
namespace {

constexpr float CrossFadeSeconds = 0.08f;

// No time scale, however wild, may keep a frame from ending.
constexpr int MaxStopsPerFrame = 64;

void Tell(const Signal<std::string_view>& listeners, std::string_view name)
{
    Guarded([&] { listeners.Emit(name); });
}

}

void RigPlayer::ReadFields(Fields& fields)
{
    fields.Read("rig", rig);
    // Without a rig the name cannot be checked yet; Play will look it up later.
    if (fields.Read("clip", startingClip) && rig && !HasClip(startingClip))
        fields.Source().At("clip").Refuse(fmt::format("there is no clip \"{}\"", startingClip));
    fields.Read("loop", startingClipLoops);
    fields.Read("speed", startingSpeed);
    fields.Read("unscaled", unscaled);
    timeScale = startingSpeed;
}

// A clip may have been set already, by a component that woke earlier.
void RigPlayer::Start()
{
    Ticker<RigPlayer>::Add(*this, playing.Life());
    if (!tracks[0].current.clip)
        PlayStartingClip();
}

void RigPlayer::Stop()
{
    // Ends the lifetime under which Start registered the player, and with it any Advance still
    // under way.
    playing.Renew();
    ClearTracks();
    timeScale = startingSpeed;
}

void RigPlayer::SetRig(Ref<RigData> value)
{
    rig = value;
    ClearTracks();
    PlayStartingClip();
}

void RigPlayer::ClearTracks()
{
    for (Track& track : tracks)
        track = {.changes = track.changes + 1};
}

void RigPlayer::PlayStartingClip()
{
    if (rig && !startingClip.empty())
        Play(0, startingClip, startingClipLoops);
}

float RigPlayer::Duration(std::string_view clip) const
{
    return rig->Clip(clip).length;
}

bool RigPlayer::HasClip(std::string_view clip) const
{
    return rig && rig->HasClip(clip);
}

bool RigPlayer::HasEvent(std::string_view clip, std::string_view eventName) const
{
    return rig && rig->HasEvent(clip, eventName);
}

std::string_view RigPlayer::ClipOn(int track) const
{
    const RigClip* clip = tracks.at(static_cast<std::size_t>(track)).current.clip;
    return rig && clip ? std::string_view(clip->name) : std::string_view();
}

void RigPlayer::Play(int track, std::string_view clip, bool loop)
{
    // A track out of range throws, and so does a negative one, which the cast makes huge.
    Track& chosen = tracks.at(static_cast<std::size_t>(track));

    // A figure that has only just appeared has no pose to come from.
    const bool isFirstPose = track == 0 && chosen.current.time == 0 && chosen.mixLeft == 0;
    Replace(chosen, {.clip = &rig->Clip(clip), .loops = loop}, isFirstPose ? 0 : CrossFadeSeconds);
}

void RigPlayer::Empty(int track, float mixSeconds)
{
    // An empty track has nothing to fade out, but a mix of zero still cuts short a fade in
    // progress.
    if (Track& chosen = tracks.at(static_cast<std::size_t>(track)); rig && (chosen.current.clip || mixSeconds <= 0))
        Replace(chosen, {}, mixSeconds);
}

void RigPlayer::Replace(Track& track, Entry entry, float mixSeconds)
{
    const Entry old = std::exchange(track.current, entry);

    // Only two poses are mixed: when a mix is cut short, the one that showed more stays.
    if (track.mixLeft <= 0.5f)
        track.fading = old;
    track.mixLeft = mixSeconds > 0 ? 1 : 0;
    track.mixSeconds = mixSeconds;

    const unsigned change = ++track.changes;
    if (old.announced)
        Tell(ended, old.clip->name);
    // A listener of the ending may have played something else, and then this entry must not be
    // announced.
    if (entry.clip && change == track.changes) {
        track.current.announced = true;
        Tell(started, entry.clip->name);
    }
}

void RigPlayer::Advance()
{
    const float seconds = Time::Delta(unscaled ? Clock::Unscaled : Clock::Scaled);
    if (!rig || seconds == 0)
        return;

    const Lifetime thisRun = playing.Life();
    for (Track& track : tracks)
        if (thisRun.Alive())
            Advance(track, seconds);
    MoveFollowers();
}

// From stop to stop, each an event or a clip's end. What is left of the frame goes to whichever clip the listeners
// leave on the track, so that attack follows attack at the same pace at any frame rate.
void RigPlayer::Advance(Track& track, float seconds)
{
    const Lifetime thisRun = playing.Life();
    for (int stops = 0; stops < MaxStopsPerFrame && thisRun.Alive() && rig && timeScale > 0; ++stops) {
        Entry& entry = track.current;
        // A finished clip holds its pose, but its mix still has to run out.
        if (!entry.clip || entry.finished)
            return track.Pass(seconds * timeScale);

        const float stop = entry.clip->StopAt(entry.nextEvent);
        const float ahead = stop - entry.time;
        // At a time scale of 2, a frame of 0.1 seconds covers 0.2 of the clip. If the stop is 0.05
        // ahead, reaching it costs 0.025, and 0.075 are left for the next round.
        if (seconds * timeScale + RigClip::Tolerance < ahead)
            return track.Pass(seconds * timeScale);

        track.Pass(ahead);
        // Set exactly, so that rounding errors do not add up from stop to stop.
        entry.time = stop;
        seconds = std::max(seconds - ahead / timeScale, 0.0f);
        ReachStop(track);
    }
}

void RigPlayer::Track::Pass(float seconds)
{
    if (current.clip && !current.finished)
        current.time += seconds;
    // Only a positive mixSeconds makes mixLeft positive, so this never divides by zero. The fading
    // entry's time stands still.
    if (mixLeft > 0)
        mixLeft = std::max(mixLeft - seconds / mixSeconds, 0.0f);
}

void RigPlayer::ReachStop(Track& track)
{
    Entry& entry = track.current;
    const RigClip& clip = *entry.clip;
    if (entry.nextEvent < clip.events.size()) {
        // Followers move first, so that they are in place when listeners hear the event.
        MoveFollowers();
        // The index moves on before anyone is told, because a listener may put another clip into
        // this same entry.
        return Tell(event, clip.events[entry.nextEvent++].what);
    }

    const unsigned change = track.changes;
    entry.finished = !entry.loops;
    Tell(completed, clip.name);
    // The entry now belongs to a clip that a listener chose, and must not be rewound or faded out.
    if (change != track.changes)
        return;

    if (entry.loops) {
        entry.time = 0;
        // On the first track a clip that does not loop keeps its last pose; on the others it fades
        // out to uncover what lies beneath.
        entry.nextEvent = 0;
    } else if (&track != &tracks.front()) {
        Replace(track, {}, CrossFadeSeconds);
    }
}

void RigPlayer::MoveFollowers() const
{
    for (const Callback<>& follow : followers)
        follow();
}

}
