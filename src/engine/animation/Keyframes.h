#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Fields.h"

// What the clips of a rig and the states of an animator have in common.
namespace engine {

// How far a bone or a node is from its rest.
struct Displacement {
    Vec2 shift{0};
    float turn = 0;
    Vec2 stretch{1};
};

// `x`, `y` and `angle` add to the rest pose; `scaleX`, `scaleY` and `scale` multiply it.
struct TransformKeys {
    void ReadFields(Fields& fields);

    // What is not keyed stays as it is below.
    Displacement At(float time, const Displacement& below = {}) const;
    bool Scales() const { return scale.IsKeyed() || scaleX.IsKeyed() || scaleY.IsKeyed(); }

    Curve x;
    Curve y;
    Curve angle;
    Curve scaleX;
    Curve scaleY;
    Curve scale;
};

// Written as `[time, what]`.
template <class What>
struct Cue {
    static Cue FromData(const Data& written, Fields& fields)
    {
        const std::vector<Data>& parts = written.AsList();
        if (parts.size() != 2)
            written.Refuse("an event is [time, name]");

        Cue cue{parts[0].AsFloat()};
        fields.Decode(parts[1], cue.what);
        return cue;
    }

    float time = 0;
    What what{};
};

// The fields `length` and `events`.
template <class What>
struct Timeline {
    // Thirty frames of a sixtieth are half a second, whichever way their sum was rounded.
    static constexpr float Tolerance = 1e-5f;

    void ReadFields(Fields& fields)
    {
        fields.Need("length", length);
        if (length < 0.01f)
            fields.Source().At("length").Refuse("the length must be at least 0.01");

        fields.Read("events", events);
        std::ranges::stable_sort(events, {}, &Cue<What>::time);
        if (!events.empty() && (events.front().time < 0 || events.back().time > length))
            fields.Source().At("events").Refuse("an event lies outside the length");
    }

    // When the event of that index is due, or the end once there is none left.
    float StopAt(std::size_t index) const { return index < events.size() ? events[index].time : length; }

    float length = 0;
    std::vector<Cue<What>> events;
};

}
