#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

#include <array>
#include <string>

namespace engine {

class Fields;
class Painter;
class RigData;
struct Brush;
struct RigClip;

// Plays the clips of one rig on two tracks: 0 for the body, and 1 for overlays, which override only what they key.
// A frame only moves its clocks and tells the listeners; a pose is worked out when it is drawn or followed.
//
// Fields of the component that holds it: `rig`; `clip`, which track 0 starts with whenever the component is enabled;
// `loop` (true), `speed` (1) and `unscaled`.
class RigPlayer {
public:
    // Each is told a name: of the clip, or for `event` of the event. A listener may do anything, such as set a clip.
    // A clip that is replaced or emptied ends, and from then on neither fires nor completes. Events come before
    // completion however long the frame. A loop completes with every round.
    Signal<std::string_view> started;
    Signal<std::string_view> event;
    Signal<std::string_view> completed;
    Signal<std::string_view> ended;

    // `ended` for what it replaces and then `started` are heard inside this call. An unknown clip is an Error.
    // Played once, a clip holds its last pose on track 0; on track 1 it ends after completing.
    void Play(int track, std::string_view clip, bool loop);
    void Empty(int track, float mixSeconds);

    // Empty for an empty track.
    std::string_view ClipOn(int track) const;

    // Covers both tracks, and their mixing.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    float Duration(std::string_view clip) const;
    bool HasClip(std::string_view clip) const;
    bool HasEvent(std::string_view clip, std::string_view eventName) const;

    // Another rig begins with the starting clip, at the same time scale.
    RigData* Rig() const { return rig.Get(); }
    void SetRig(Ref<RigData> value);

    // The rest is for the component that holds it. Stop forgets the clips and the time scale, and tells nobody.
    void ReadFields(Fields& fields);
    void Start();
    void Stop();

    // In the rig's own space, in screen units.
    Pose BonePose(std::size_t bone) const;
    void Draw(Painter& painter, const Pose& pose, const Brush& brush) const;

    // Names every sprite of the rig to DrawAhead, also those of slots that a clip has yet to show.
    void Foresee(const Pose& pose) const;

    // Called after every frame's advance, and just before an event is told.
    void AddFollower(Callback<> follow) { followers.push_back(std::move(follow)); }

private:
    template <class T>
    friend class Ticker;

    struct Entry {
        const RigClip* clip = nullptr;
        float time = 0;
        std::size_t nextEvent = 0;
        bool loops = false;
        bool announced = false;
        bool finished = false;
    };

    struct Track {
        Entry current;
        Entry fading;      // Stands still while it gives way.
        float mixLeft = 0; // The share that the fading entry still has.
        float mixSeconds = 0;
        unsigned changes = 0;

        void Pass(float seconds);
    };

    void Replace(Track& track, Entry entry, float mixSeconds);
    void ClearTracks();
    void PlayStartingClip();
    void Advance();
    void Advance(Track& track, float seconds);
    void ReachStop(Track& track);
    void MoveFollowers() const;

    Pose LocalPose(std::size_t bone) const;
    float SlotAlpha(std::size_t slot) const;

    template <class Value, class Sampler>
    Value Mixed(Value value, Sampler sample) const;

    std::array<Track, 2> tracks;
    float timeScale = 1;
    Ref<RigData> rig;
    std::vector<Callback<>> followers;
    Scope playing;

    std::string startingClip;
    bool startingClipLoops = true;
    float startingSpeed = 1;
    bool unscaled = false;
};

}
