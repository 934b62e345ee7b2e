#pragma once

#include "engine/core/Time.h"
#include "screens/Prelude.h"

// What many screens do alike: fitting their frame, the child "Bg", to a short screen, making their entrance, and
// turning a light. Entrances run in unscaled time, so they also play over a paused game.
namespace screens::DialogMotion {

// On a screen shorter than the reference, scales the frame by GameConstant::ShortScreenScale(factor) and moves it up
// by `shift` times the missing height. A frame is moved only once, however often its screen is shown.
// Returns the frame, at that scale.
Node& Fit(Node& screen, float factor, float shift = 0);

// From nothing to a little too large, and back to the scale it has.
void PopIn(Node& frame, float hiddenSeconds, float growSeconds);

// How a frame unfolds from a line: it waits, overshoots, comes back, dips and settles. Times are in seconds.
struct Unfolding {
    float wait;
    float overshoot;
    float overshootTime;
    float returnTime;
    float dip;
    float dipTime;
    float settleTime;
};

// That of the reward and weak-hero dialogs.
inline constexpr Unfolding Snappy{1 / 12.0f, 1.2f, 1 / 12.0f, 1 / 15.0f, 0.93f, 1 / 30.0f, 1 / 30.0f};

// That of the settings, speed-up, task and developer dialogs.
inline constexpr Unfolding Gentle{8 / 60.0f, 1.15f, 7 / 60.0f, 4 / 60.0f, 0.94f, 3 / 60.0f, 1 / 60.0f};

void Unfold(Node& frame, const Unfolding& motion);

// Clockwise for ever, once in twenty seconds.
void TurnLight(Node& light, Clock clock);

}
