#pragma once

namespace engine {

// How a change is spread over its time. After the first two they come in threes, which Eased relies on.
enum class Ease {
    Linear,
    Step, // Holds, and jumps at the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The share of the way covered after a share of the time. Exactly 0 before the start and exactly 1 from the end on.
float Eased(Ease ease, float time);

}
