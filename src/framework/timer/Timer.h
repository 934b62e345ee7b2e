#pragma once

#include "framework/Prelude.h"

#include <cstdint>
#include <optional>

namespace framework {

// Timeouts and intervals in scaled game time, so all of them stand still while the game is paused.
// A timer ends with the owner of its callback.
class Timer final : public Component {
public:
    struct TimerTask {
        int tag = 0;
        float life = 0; // The interval.
        float expirationTime = 0;
        std::int64_t count = 0; // Firings left; 0 or less is for ever.
        Callback<> func;

        void Reset();
        TimerTask Clone() const { return *this; }
        // Gives one of the service's own records back for reuse.
        void Destory();
    };

    // Both return the timer's tag. With `immediate`, the first of the `times` firings happens inside the call.
    static int SetInterval(float interval, Callback<> func, bool immediate = false, int times = 0);
    static int SetTimeout(float delay, Callback<> func);

    // At the next tick, and only once however often it is asked for until then.
    static void CallerLate(const Callback<>& func);

    static void ClearTimer(int tag);
    static void ClearTimer(const Callback<>& func);
    // By class: the timers of the owner's fellows go too.
    static void ClearTimer(const Object& owner);
    static void ClearTimers();

    // Copies: changing one does not change the timer.
    static std::optional<TimerTask> GetTimer(int tag);
    static std::optional<TimerTask> GetTimer(const Callback<>& func);

    static std::size_t ActiveCount();

private:
    static void Init();
    void OnCreate() override;
    Task<> TimeElapse();
};

}
