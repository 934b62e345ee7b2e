#pragma once

#include "engine/tween/Tween.h"

namespace screens {

// How an icon greets a pick-up that has reached it.
inline void Pulse(Node& icon)
{
    Tween::KillAll(icon);
    Tween::Sequence(icon).Then(Tween::Scale(icon, 1.2f, 0.1f)).Then(Tween::Scale(icon, 1, 0.1f));
}

}
