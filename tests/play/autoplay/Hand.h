#pragma once

#include "support/TestGame.h"

namespace autoplay {

// Seconds since the game was started, pauses and ads included.
double Now();

// The player's only way into the game: one finger, which begins a gesture a second at most.
class Hand {
public:
    explicit Hand(support::TestGame& played) : game(played) {}

    // Whether a gesture would begin at once. Any that is asked for earlier waits for its turn.
    bool IsReady() const { return Now() >= readyAt; }
    bool IsHolding() const { return isHolding; }

    void Wait(double seconds) { game.Advance(seconds); }

    // Taps only what is within reach right now, and says whether it was.
    bool TryTap(std::string_view path);

    // These throw if the target is out of reach. The first gives a dialog the time to open.
    void Tap(std::string_view path);
    void Tap(engine::Node& target);
    void Drag(engine::Node& from, const engine::Node& to);
    void Hold(std::string_view path);

    void LetGo();

private:
    void WaitForTurn();
    void Begin();

    support::TestGame& game;
    double readyAt = 0;
    bool isHolding = false;
};

}
