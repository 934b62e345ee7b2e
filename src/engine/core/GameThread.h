#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <memory>

namespace engine {

// The way back to the game thread. Take one there and carry it anywhere: it stays safe to use, and simply drops its
// steps, after the engine has stopped.
class GameThread {
public:
    // Leads nowhere.
    GameThread() = default;

    static GameThread Current();

    // The step runs early in the next frame, unless its owner has ended by then.
    void Post(Lifetime owner, std::function<void()> step) const;

private:
    friend class Engine;
    struct Mailbox;

    void RunPosted() const;

    std::weak_ptr<Mailbox> mailbox;
};

}
