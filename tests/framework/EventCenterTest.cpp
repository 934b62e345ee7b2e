/*
 * Registers listeners with the event center, broadcasts, and counts what was heard. A listener is
 * an owner and something to call, and it lasts until it is removed or its owner dies. An id is its
 * enum type together with its value, and the first listener settles which arguments it takes until
 * the last one goes.
 */
#include "framework/events/EventCenter.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

enum class OtherEvent { First };

class Ear : public Object {
public:
    void Hear() { ++heard; }
    void HearNumber(int number) { heard += number; }

    int heard = 0;
};

TEST(EventCenter, AListenerRunsOncePerRegistrationOnItsOwnIdAndEndsWithItsOwner)
{
    const support::TestEngine test;
    Ear ear;
    EventCenter::AddListener(GameEvent::金币变化, {&ear, &Ear::Hear});
    EventCenter::AddListener(GameEvent::金币变化, {&ear, &Ear::Hear});
    // This owner is a temporary that dies at the end of the statement, so its listener must not
    // run and is not counted below.
    EventCenter::AddListener(GameEvent::金币变化, {std::make_unique<Ear>().get(), [] { FAIL(); }});

    EventCenter::Broadcast(OtherEvent::First);
    EventCenter::Broadcast(GameEvent::金币变化);
    EXPECT_EQ(ear.heard, 2);

    // Takes away one of the two equal registrations, so the next broadcast adds 1 to the 2 already
    // heard.
    EventCenter::RemoveListener(GameEvent::金币变化, {&ear, &Ear::Hear});
    EventCenter::Broadcast(GameEvent::金币变化);
    EXPECT_EQ(ear.heard, 3);
    EXPECT_EQ(EventCenter::ListenerCount(), 1u);
}

TEST(EventCenter, AnIdKeepsOneSignatureUntilItsLastListenerGoes)
{
    const support::TestEngine test;
    Ear ear;
    EventCenter::AddListener(OtherEvent::First, {&ear, &Ear::Hear});

    EXPECT_THROW(EventCenter::AddListener<int>(OtherEvent::First, {&ear, &Ear::HearNumber}), Error);
    EXPECT_THROW(EventCenter::RemoveListener<int>(OtherEvent::First, {&ear, &Ear::HearNumber}), Error);
    EXPECT_THROW(EventCenter::Broadcast(OtherEvent::First, 5), Error);

    // With the last listener gone, the id is free to take a number instead.
    EventCenter::RemoveListener(OtherEvent::First, {&ear, &Ear::Hear});
    EventCenter::AddListener<int>(OtherEvent::First, {&ear, &Ear::HearNumber});
    EventCenter::Broadcast(OtherEvent::First, 5);
    EXPECT_EQ(ear.heard, 5);
}

TEST(EventCenter, ChangesMadeDuringABroadcastCountFromTheNext)
{
    const support::TestEngine test;
    Ear removed;
    Ear added;
    EventCenter::AddListener(OtherEvent::First,
                             {&added, [&] {
                                  // In the second broadcast there is nothing left to remove, which
                                  // must pass without an error.
                                  EventCenter::RemoveListener(OtherEvent::First, {&removed, &Ear::Hear});
                                  EventCenter::AddListener(OtherEvent::First, {&added, &Ear::Hear});
                              }});
    EventCenter::AddListener(OtherEvent::First, {&removed, &Ear::Hear});

    EventCenter::Broadcast(OtherEvent::First);
    // The listener added during this broadcast was not called by it, while the removed one still
    // was.
    EXPECT_EQ(added.heard, 0);
    EventCenter::Broadcast(OtherEvent::First);

    EXPECT_EQ(removed.heard, 1);
    // The second broadcast reaches the registration made in the first; the one it makes itself
    // would wait for a third.
    EXPECT_EQ(added.heard, 1);
}

}
}
