#pragma once

#include "engine/core/Random.h"
#include "play/kills/Desk.h"
#include "play/kills/Plan.h"

namespace kills {

// One saved game, from its opening through several runs of the real program. Each run starts on the files exactly as
// the last kill left them. The save is audited all the while, and whatever is wrong is thrown.
class Career {
public:
    Career(std::string programPath, const Desk& itsDesk, const Plan& itsPlan, engine::RandomStream& itsDice);

    // Says what the game was doing.
    std::string_view RunAndKill();

    // A last run, which must reach home, and ends in peace.
    Ledger::Progress Finish();

private:
    void Start();
    void AwaitHome();
    std::string_view Act();
    void Pause(float leastSeconds, float mostSeconds);
    void Audit();
    void End(int signal);

    std::string program;
    const Desk& desk;
    const Plan& plan;
    engine::RandomStream& dice;

    std::optional<Process> game;
    Ledger::Progress progress;
    bool areTasksOpen = false;
};

}
