/*
 * Shows one child at a time, picked on creation from a counter that the copies share, and moves on
 * by timer when a time is given.
 */
#include "device/desktop/TipCarousel.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Waits.h"

namespace device {
namespace {

// It starts anywhere, so that short sittings do not all open with the same tip.
struct Rota {
    int next = Random::Cosmetic().Range(0, 1000);
};

}

void TipCarousel::ReadFields(Fields& fields)
{
    fields.Read("seconds", seconds);
}

void TipCarousel::OnCreate()
{
    Show(Static<Rota>().next++);
    if (seconds > 0)
        Run(Turn());
}

void TipCarousel::Show(int index)
{
    const Node& node = GetNode();
    // There must be at least one child, as the index is divided by the count. With three, index 3
    // wraps to child 0.
    shown = index % node.ChildCount();
    for (int child = 0; child < node.ChildCount(); ++child)
        node.Child(child).SetActive(child == shown);
}

Task<> TipCarousel::Turn()
{
    for (;;) {
        co_await Delay(std::chrono::duration<float>(seconds), Clock::Unscaled);
        Show(shown + 1);
    }
}

}
