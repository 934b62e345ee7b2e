#pragma once

#include "support/TestGame.h"

#include <set>

namespace monkey {

// A game that throws in the very frame in which it logs an error or breaks a rule of its saved progress.
class WatchedGame final : public support::TestGame {
public:
    using TestGame::TestGame;

    void Step(int frames = 1) override;

    // Also throws unless all that the player had is back, and what he was owed is paid.
    void RestartAndCompare(double awaySeconds);

    // Screens, tutorial steps and ad cards.
    const std::set<std::string>& Reached() const { return reached; }
    double SecondsPlayed() const { return seconds; }

private:
    void NoteScreens();

    std::set<std::string> reached;
    double seconds = 0;
    double nextLook = 0;
};

}
