/*
 * Rehearses once to learn the buttons and prices, then plays one career after another on a single
 * desk until COUNT kills are spent. Each career ends with a peaceful run, and its progress joins
 * the total. The first audit that fails throws out of Run, so main prints the reason and returns
 * 1, and the closing line appears only if everything added up.
 */
#include "engine/core/Strings.h"
#include "play/kills/Career.h"

#include <random>

namespace kills {
namespace {

constexpr std::string_view Usage = "usage: kills PROGRAM COUNT\n"
                                   "Plays the real game with the mouse on a virtual display, kills it at COUNT random "
                                   "moments, and audits its save.";

// After so many the board is about full.
constexpr int KillsInCareer = 5;

void Run(const std::string& program, int count)
{
    const Plan plan = Rehearse();
    const Desk desk;
    engine::RandomStream dice(std::random_device{}());

    // The keys are views of string literals in Career, so they outlive each career.
    std::map<std::string_view, int> moments;
    Ledger::Progress total;
    // A count of 12 makes careers of 5, 5 and 2 kills.
    for (int left = count; left > 0; left -= KillsInCareer) {
        Career career(program, desk, plan, dice);
        for (int run = 0; run < std::min(left, KillsInCareer); ++run)
            ++moments[career.RunAndKill()];
        total += career.Finish();
    }

    // By then it is no longer chance.
    if (count >= 4 * KillsInCareer && (total.purchases == 0 || total.taskClaims == 0))
        throw engine::Error("The clicks do not reach the game.");

    fmt::print("{} kills", count);
    for (const auto& [doing, times] : moments)
        fmt::print(", {} while {}", times, doing);
    fmt::print("; {} s of income, {} purchases, {} tasks and {} rewards add up\n", total.incomeSeconds, total.purchases,
               total.taskClaims, total.offersPaid);
}

}
}

int main(int count, char** arguments)
{
    try {
        if (count != 3)
            throw engine::Error(std::string(kills::Usage));
        kills::Run(arguments[1], engine::Parse<int>(arguments[2]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
