/*
 * Plays one keyed state at a time on a node and those below it. ReadFields builds the states,
 * OnCreate has each track remember its rest, and OnEnable enters the wanted state. Enter begins a
 * new run and gives its lifetime to the Ticker, which then calls Advance each frame to move the
 * time, pose the tracks and fire the events. Finishing, entering a state again or being disabled
 * ends the run, and with it the Ticker's entry.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/NodeTrack.h"
#include "engine/animation/Ticker.h"
#include "engine/core/Time.h"
#include "engine/ui/Entrance.h"

namespace engine {

struct Animator::State : Timeline<Callback<>> {
    void ReadFields(Fields& fields)
    {
        Timeline::ReadFields(fields);
        name = fields.Source().key;
        fields.Read("loop", loops);
        if (const Data* nodes = fields.Take("nodes"))
            for (const Data& channels : nodes->AsMap())
                tracks.emplace_back(channels, fields);
    }

    std::string name;
    bool loops = false;
    std::vector<NodeTrack> tracks;
};

// Defined here because the header only declares State, and a vector of it needs the whole type to
// be built and destroyed.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::ReadFields(Fields& fields)
{
    fields.Read("unscaled", unscaled);
    if (const Data* written = fields.Take("states"))
        for (const Data& state : written->AsMap())
            fields.Decode(state, states.emplace_back());
    if (states.empty())
        fields.Source().Refuse("an animator needs a state");

    // Pointers to states are taken only now that the list is complete, since a growing vector
    // would move its elements and leave them dangling.
    const Data* name = fields.Take("default");
    wanted = defaultState = name ? FindState(name->AsText()) : &states.front();
    if (name && !defaultState)
        name->Refuse(fmt::format("there is no state \"{}\"", name->text));
}

const Animator::State* Animator::FindState(std::string_view name) const
{
    const auto found = std::ranges::find(states, name, &State::name);
    return found != states.end() ? &*found : nullptr;
}

void Animator::Play(std::string_view state)
{
    const State* found = FindState(state);
    if (!found)
        throw Error("{} has no animation state \"{}\".", GetNode().Path(), state);

    // Only a loop that is already shown is left alone. A state without a loop starts again from
    // zero, even halfway through.
    if (!IsRunning())
        wanted = found;
    else if (found != shown || !found->loops)
        Enter(*found);
}

void Animator::OnCreate()
{
    for (State& state : states)
        for (NodeTrack& track : state.tracks)
            track.RememberRest();
}

void Animator::OnEnable()
{
    // A choice made by Play counts for one enabling. The exchange puts the default back for the
    // next.
    if (const State* state = std::exchange(wanted, defaultState))
        Enter(*state);
}

void Animator::OnDisable()
{
    run.Renew();
}

void Animator::Enter(const State& state)
{
    // The new state may not key the same channels, so those of the old one go back to rest first.
    // Entering the same state again skips this, as Show(0) rewrites the same channels.
    if (const State* left = std::exchange(shown, &state); left && left != &state)
        for (const NodeTrack& track : left->tracks)
            track.ReturnToRest();

    time = 0;
    nextEvent = 0;
    // The old life ends before the new one joins the Ticker, so the animator never has two living
    // entries that would advance it twice in a frame.
    run.Renew();
    Ticker<Animator>::Add(*this, run.Life());
    Show(0);
}

// Stops at each event on the way, so that its handler finds the pose of that moment and may end the run.
// In a branch that waits for its pictures, the motion starts when the branch is shown.
void Animator::Advance()
{
    if (Entrance::AnyHeld() && Entrance::Holds(GetNode()))
        return;
    const State& state = *shown;
    // Handlers and poses can end or replace the run. This copy of its life shows that, and from
    // then on `time` and `nextEvent` must be left alone, as they may belong to the next run.
    const Lifetime thisRun = run.Life();
    time += Time::Delta(unscaled ? Clock::Unscaled : Clock::Scaled);

    // Take a loop of length 1 with an event at 0.5, where a step of 0.7 brings the time from 0.4
    // to 1.1. It shows 0.5 and fires, shows 1, wraps to 0.1 and shows that.
    while (thisRun.Alive() && time + State::Tolerance >= state.StopAt(nextEvent)) {
        Show(state.StopAt(nextEvent));
        if (!thisRun.Alive())
            return;

        if (nextEvent < state.events.size()) {
            // The index moves on before the handler runs, so a Play inside the handler can set it
            // back to 0 without having that overwritten.
            Guarded(state.events[nextEvent++].what);
        } else if (state.loops) {
            time -= state.length;
            nextEvent = 0;
        } else {
            // The last pose stays in place, because finishing does not return the tracks to rest.
            run.Renew();
        }
    }
    if (thisRun.Alive())
        Show(static_cast<float>(time));
}

void Animator::Show(float moment) const
{
    for (const NodeTrack& track : shown->tracks)
        track.Show(moment);
}

}
