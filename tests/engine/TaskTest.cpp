/*
 * Runs coroutine tasks and checks when they resume, what ends them and what an error does. Store,
 * at the outer end of each chain, writes its result only if the inner task finishes, so an
 * untouched result shows that the chain was cut. Delays need the engine to step, whereas
 * completions resume their waiters on the spot.
 */
#include "engine/Prelude.h"
#include "engine/tasks/Scheduler.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using support::TestEngine;

class Sleeper : public Component {
public:
    Task<int> Answer(std::chrono::milliseconds after)
    {
        co_await Delay(after);
        // Read from the component after the wait, so the task must not resume once the component
        // is gone.
        co_return answer;
    }

    int answer = 42;
};

Task<> Store(Task<int> task, int* result)
{
    const int value = co_await task;
    *result = value;
}

Task<int> Await(Completion<int> completion)
{
    const int value = co_await completion;
    if (value < 0)
        throw Error("negative");
    co_return value;
}

Task<int> CountTo(int end)
{
    const Completion<int> one;
    // Already complete before the first await, so the loop never has to wait for a frame.
    one.Complete(1);

    int count = 0;
    while (count < end) {
        const int step = co_await Await(one);
        count += step;
    }
    co_return count;
}

TEST(Task, ADelayEndsInTheFrameThatReachesItAtAnyFrameRate)
{
    for (const int frameRate : {30, 60, 144}) {
        TestEngine test;
        test.frameRate = frameRate;
        int result = 0;
        // Qualified, because testing::Test has a Run of its own that would be found first.
        engine::Run(Lifetime::Forever(), Store(Node::Create("Node").Add<Sleeper>().Answer(500ms), &result));

        // At 30 frames a second 500 ms are 15 frames: nothing after 14, the result with the next.
        test.Step(frameRate / 2 - 1);
        EXPECT_EQ(result, 0) << frameRate;
        test.Step();
        EXPECT_EQ(result, 42) << frameRate;
    }
}

TEST(Task, EndsWithItsOwnerAndWithTheObjectItBelongsTo)
{
    TestEngine test;
    int result = 0;
    auto& pooled = Node::Create("Pooled").Add<Sleeper>();
    auto& destroyed = Node::Create("Destroyed").Add<Sleeper>();
    pooled.Run(Store(pooled.Answer(100ms), &result));
    // The owner given here lives forever, so only the destruction of the component whose method is
    // waiting can end this one.
    engine::Run(Lifetime::Forever(), Store(destroyed.Answer(100ms), &result));

    pooled.GetNode().DropWork();
    destroyed.GetNode().Destroy();
    test.Advance(1);

    EXPECT_EQ(result, 0);
}

TEST(Task, ResumesInsideTheCompletingCallWhereAnErrorEndsOnlyThatTask)
{
    TestEngine test;
    int result = 0;
    const Completion<int> bad;
    const Completion<int> good;
    engine::Run(Lifetime::Forever(), Store(Await(bad), &result));
    engine::Run(Lifetime::Forever(), Store(Await(good), &result));

    bad.Complete(-1);
    good.Complete(7);

    EXPECT_EQ(result, 7);
    EXPECT_EQ(test.log.TakeErrors("negative"), 1);
    test.Step();
    // The failed task is cleared away as well as the finished one.
    EXPECT_EQ(Static<Scheduler>().TaskCount(), 0u);
}

TEST(Task, ALongLoopOfFinishedAwaitsDoesNotGrowTheStack)
{
    TestEngine test;
    int result = 0;
    // Finishes inside Run without a step. If each finished await resumed its caller by a nested
    // call, the stack would grow with every round.
    engine::Run(Lifetime::Forever(), Store(CountTo(300'000), &result));
    EXPECT_EQ(result, 300'000);
}

}
}
