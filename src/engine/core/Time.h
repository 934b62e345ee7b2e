#pragma once

#include <cstdint>

namespace engine {

// Scaled time is the game's own and stands still at scale 0. Unscaled time goes on then, and stops only without focus.
enum class Clock { Scaled, Unscaled };

// All in seconds, and all fixed at the start of the frame.
class Time {
public:
    // After a stall the game goes on from where it stood, rather than leaping ahead.
    static constexpr float MaxDelta = 0.1f;

    static float Delta(Clock clock = Clock::Scaled);
    static double Now(Clock clock = Clock::Scaled);

    // Since the start, with stalls and the time without focus.
    static double RealTime();

    // The calendar: seconds since 1970 began, in UTC.
    static double UnixTime();

    static std::int64_t Frame();

    // A change takes effect with the next frame.
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Engine;
    static void Advance(double realSeconds, bool hasFocus);
};

}
