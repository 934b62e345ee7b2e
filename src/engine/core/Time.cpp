/*
 * Keeps all clocks in one Static, which Advance moves and the other methods read, so readings hold
 * still between two advances. The exception is UnixTime, which asks the system clock at each call
 * unless the options set a virtual start.
 */
#include "engine/core/Time.h"

#include "engine/Engine.h"
#include "engine/core/Static.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

struct Reading {
    double now = 0;
    float delta = 0;

    void Advance(float seconds)
    {
        delta = seconds;
        now += seconds;
    }
};

struct Clocks {
    Reading scaled;
    Reading unscaled;
    double real = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

const Reading& Read(Clock clock)
{
    const Clocks& clocks = Static<Clocks>();
    return clock == Clock::Scaled ? clocks.scaled : clocks.unscaled;
}

}

float Time::Delta(Clock clock)
{
    return Read(clock).delta;
}

double Time::Now(Clock clock)
{
    return Read(clock).now;
}

double Time::RealTime()
{
    return Static<Clocks>().real;
}

double Time::UnixTime()
{
    // A virtual calendar moves with RealTime, so it too stands still within a frame.
    if (const auto start = Engine::Current().Options().virtualUnixTime)
        return *start + RealTime();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Time::Frame()
{
    return Static<Clocks>().frame;
}

float Time::Scale()
{
    return Static<Clocks>().scale;
}

void Time::SetScale(float scale)
{
    // A negative scale counts as 0, so that scaled time never runs backwards.
    Static<Clocks>().scale = std::max(scale, 0.0f);
}

void Time::Advance(double realSeconds, bool hasFocus)
{
    Clocks& clocks = Static<Clocks>();
    // Without focus both game clocks get 0, while the real time below still counts in full. After
    // a stall of 3 seconds at scale 0.5, real time gains 3, unscaled time 0.1 and scaled time
    // 0.05.
    const float delta = hasFocus ? std::min(static_cast<float>(realSeconds), MaxDelta) : 0;
    ++clocks.frame;
    clocks.real += realSeconds;
    clocks.unscaled.Advance(delta);
    clocks.scaled.Advance(delta * clocks.scale);
}

}
