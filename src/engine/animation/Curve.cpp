/*
 * Reads written keys into curves and finds the value at a time between them. Read refuses keys
 * that are out of order, and Sample depends on that order. Sample also needs at least one key,
 * which At checks before calling it.
 */
#include "engine/animation/Curve.h"

#include "engine/scene/Fields.h"

namespace engine {

Curve Curve::FromData(const Data& keyList, Fields& fields)
{
    return Read(keyList, fields, [](const Data& value) { return value.AsFloat(); });
}

Curve Curve::Read(const Data& keyList, Fields& fields, float (*readValue)(const Data&))
{
    Curve curve;
    curve.keys.reserve(keyList.AsList().size());
    for (const Data& written : keyList.AsList()) {
        const std::vector<Data>& parts = written.AsList();
        if (parts.size() != 2 && parts.size() != 3)
            written.Refuse("a key is [time, value] or [time, value, ease]");

        Key key{parts[0].AsFloat(), readValue(parts[1])};
        if (parts.size() == 3)
            fields.Decode(parts[2], key.ease);
        // Equal times are allowed and make a jump: at that moment Sample passes over both keys and
        // goes on from the second.
        if (curve.IsKeyed() && key.time < curve.keys.back().time)
            written.Refuse("keys must be in the order of their times");
        curve.keys.push_back(key);
    }
    return curve;
}

Curve Curve::Stepped() const
{
    Curve stepped = *this;
    for (Key& key : stepped.keys)
        key.ease = Ease::Step;
    return stepped;
}

float Curve::Sample(float time) const
{
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin())
        return next->value;

    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    // The ease belongs to the key ahead. Between keys at 1 and 3, a time of 1.5 gives it (1.5 - 1)
    // / (3 - 1) = 0.25. The divisor is above zero, since the next key lies after `time` and the
    // last one does not.
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}
