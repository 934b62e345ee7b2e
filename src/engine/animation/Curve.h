#pragma once

#include "engine/tween/Ease.h"

#include <vector>

namespace engine {

struct Data;
class Fields;

// A number over time, written as a list of `[time, value]` or `[time, value, ease]`. It holds its first value before
// the first key and its last after the last.
class Curve {
public:
    static Curve FromData(const Data& keyList, Fields& fields);

    // For keys whose values are not written as plain numbers.
    static Curve Read(const Data& keyList, Fields& fields, float (*readValue)(const Data&));

    // The same keys, each held until the next.
    Curve Stepped() const;

    bool IsKeyed() const { return !keys.empty(); }
    float At(float time, float unkeyed) const { return keys.empty() ? unkeyed : Sample(time); }

private:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutSine; // Shapes the way to this key.
    };

    float Sample(float time) const;

    std::vector<Key> keys;
};

}
