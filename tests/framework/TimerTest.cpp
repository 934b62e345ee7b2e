/*
 * Checks how often timers fire, what stops them, and what a callback may do to the timers while it
 * runs. Each test builds its own TestEngine, which moves time by hand, and lets Counter objects
 * serve both as owners of callbacks and as tallies.
 */
#include "framework/timer/Timer.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

class Counter : public Object {
public:
    void Count() { ++count; }

    int count = 0;
};

TEST(Timer, FiresAsOftenAsAskedWithTheImmediateCallAsTheFirst)
{
    struct Case {
        bool immediate;
        int times;
        int atOnce;
        int afterThreeSeconds;
    };
    // Advancing 3.5 seconds at an interval of 1 gives three ticks. The immediate call uses up one
    // of the times, so {true, 2} fires once now and once later. Both 0 and -1 mean without limit,
    // giving 3 and 1 + 3 = 4.
    for (const Case expected :
         {Case{false, 1, 0, 1}, {true, 1, 1, 1}, {true, 2, 1, 2}, {false, 0, 0, 3}, {true, -1, 1, 4}}) {
        support::TestEngine test;
        Counter counter;
        EXPECT_EQ(Timer::SetInterval(1, {&counter, &Counter::Count}, expected.immediate, expected.times), 1001);
        EXPECT_EQ(counter.count, expected.atOnce);
        test.Advance(3.5);
        EXPECT_EQ(counter.count, expected.afterThreeSeconds);
    }
}

TEST(Timer, StandsStillInAPausedGameAndEndsWithItsOwner)
{
    support::TestEngine test;
    Counter counter;
    Timer::SetInterval(1, {&counter, &Counter::Count});
    // The temporary owner dies at the end of this statement, so its callback must not run.
    Timer::SetInterval(1, {std::make_unique<Counter>().get(), [] { FAIL(); }});

    Time::SetScale(0);
    test.Advance(5);
    Time::SetScale(1);
    test.Advance(1.5);

    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(Timer::ActiveCount(), 1u);
}

TEST(Timer, ACallbackMayReuseItsOwnRecordCancelItselfOrFailWithoutHarmToTheOthers)
{
    support::TestEngine test;
    Counter counter;
    std::string seen;
    // The new timer is set while this callback still runs. Its captured string is read afterwards,
    // so reusing the record must not destroy the running callback.
    Timer::SetTimeout(0, {&counter, [&, kept = std::string(100, 'x')] {
                              Timer::SetTimeout(0, {&counter, &Counter::Count});
                              seen = kept;
                          }});
    // Ids start at 1001, so 1002 is this very timer.
    Timer::SetInterval(0, {&counter, [] { Timer::ClearTimer(1002); }});
    Timer::SetTimeout(0, {&counter, &Counter::Count});
    Timer::SetTimeout(0, {&counter, [] { throw Error("boom"); }});

    test.Step();

    EXPECT_EQ(seen, std::string(100, 'x'));
    EXPECT_EQ(counter.count, 2);
    EXPECT_EQ(Timer::ActiveCount(), 0u);
    EXPECT_EQ(test.log.TakeErrors("boom"), 1);
}

TEST(Timer, IsClearedByCallbackOrByTheOwnersClassAndCallerLateRunsOnce)
{
    support::TestEngine test;
    Counter first;
    Counter second;
    const int tag = Timer::SetTimeout(1, {&first, &Counter::Count});
    Timer::SetTimeout(1, {&second, &Counter::Count});
    Timer::SetTimeout(1, {&second, [] { FAIL(); }});

    Timer::ClearTimer(Callback<>(&first, &Counter::Count));
    EXPECT_FALSE(Timer::GetTimer(tag));
    EXPECT_TRUE(Timer::GetTimer(Callback<>(&second, &Counter::Count)));

    // Clearing by an object reaches owners of the same class, so the timers of second go too.
    Timer::ClearTimer(first);
    Timer::CallerLate({&first, &Counter::Count});
    Timer::CallerLate({&first, &Counter::Count});
    test.Advance(2);

    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
}

}
}
