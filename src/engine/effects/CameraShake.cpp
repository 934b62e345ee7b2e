#include "engine/effects/CameraShake.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/draw/Camera.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float RecoveryPerSecond = 0.6f;
constexpr float MaxFatigue = 1.5f;

// Radians a second, slow enough to be seen at 30 frames and out of step with each other.
constexpr double SwayX = 71;
constexpr double SwayY = 53;

}

void CameraShake::Start(float reach, float seconds)
{
    const float felt = reach / (1 + fatigue);
    if (felt <= Reach() || seconds <= 0)
        return;

    startReach = felt;
    length = left = seconds;
    fatigue = std::min(fatigue + seconds, MaxFatigue);
}

// In unscaled time, so that a game that is paused comes to rest.
void CameraShake::Step()
{
    const float seconds = Time::Delta(Clock::Unscaled);
    fatigue = std::max(0.0f, fatigue - RecoveryPerSecond * seconds);
    if (left <= 0)
        return;

    left -= seconds;
    const double now = Time::Now(Clock::Unscaled);
    if (Camera* camera = Camera::FindMain())
        camera->SetShake(Vec2(std::sin(now * SwayX), std::cos(now * SwayY)) * (Reach() / Screen::UnitsPerWorldUnit));
}

float CameraShake::Reach() const
{
    return left > 0 ? startReach * left / length : 0;
}

}
