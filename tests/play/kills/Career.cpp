/*
 * Starts the real program, clicks in it and ends it, reading the save from disk all along.
 * RunAndKill and Finish each begin a new process, while `progress` carries over from one to the
 * next and may only grow. A fault thus shows as rows that do not add up, as a step back, or as a
 * bad end of the process.
 */
#include "play/kills/Career.h"

#include "engine/Engine.h"

#include <csignal>
#include <thread>

namespace kills {
namespace {

using namespace engine;

constexpr float LoadingSeconds = 2.5f;
constexpr float UnfoldingSeconds = 0.5f;
constexpr int MostActs = 12;

}

Career::Career(std::string programPath, const Desk& itsDesk, const Plan& itsPlan, RandomStream& itsDice)
    : program(std::move(programPath)), desk(itsDesk), plan(itsPlan), dice(itsDice)
{
    std::filesystem::remove_all(desk.DataDirectory());
    // The save is written through this engine, which is gone when the constructor ends, before the
    // program opens the same files.
    const Engine writer({.dataDirectory = desk.DataDirectory()});
    Ledger::OpeningSave()();
}

std::string_view Career::RunAndKill()
{
    Start();
    std::string_view doing = "starting";
    if (dice.Range(0, 6) == 0) {
        // Early moments the likelier: that is when the save is opened and what is owed is paid.
        Pause(0, LoadingSeconds * dice.Value());
    } else {
        AwaitHome();
        doing = "coming home";
        // The upper end is never drawn: up to 3 acts while a reward is unpaid, up to 11 later.
        // With none, the kill falls on the homecoming.
        const int acts = progress.offersPaid < Ledger::Offers ? 4 : MostActs;
        for (int left = dice.Range(0, acts); left > 0; --left)
            doing = Act();
        Pause(0, 0.05f); // Before, in or just after the frames that take the last click.
    }
    End(SIGKILL);
    return doing;
}

Ledger::Progress Career::Finish()
{
    Start();
    AwaitHome();
    End(SIGTERM);
    return progress;
}

void Career::Start()
{
    game.emplace(std::vector{program}, desk.GameLog());
    areTasksOpen = false;
}

void Career::AwaitHome()
{
    const Ledger::Progress before = progress;
    WaitUntil("the game is home", [&] {
        if (!game->IsRunning())
            throw Error("The game does not start:\n{}", TextOf(desk.GameLog()));
        Audit();
        // The save itself tells that home is reached: a new offer has been made, or a second of
        // income counted. Audit moves `progress` on, hence the copy taken before.
        return progress.offers > before.offers || progress.incomeSeconds > before.incomeSeconds;
    });
    // What was offered before this start must be paid by now. With 1 offered and 0 paid at the
    // kill, at least 1 must be paid here.
    if (progress.offersPaid < before.offers)
        throw Error("The start did not pay what was owed.");
}

// On a busy machine a click may come before its dialog has unfolded. It then does nothing, and the ledger still holds.
std::string_view Career::Act()
{
    const Buttons& buttons = plan.buttons;
    Pause(0.05f, 0.2f);
    Audit();

    if (progress.offersPaid < Ledger::Offers) {
        Pause(UnfoldingSeconds, UnfoldingSeconds);
        // The audit above has just counted the paid offers, so the count is also the index of the
        // next dialog's button.
        desk.Click(buttons.offerClaims.at(static_cast<std::size_t>(progress.offersPaid)));
        return "claiming a reward";
    }
    if (dice.Range(0, 8) == 0) {
        Pause(0, 1);
        return "earning";
    }
    if (dice.Range(0, 3) == 0) {
        desk.Click(areTasksOpen ? buttons.closeTasks : buttons.openTasks);
        areTasksOpen = !areTasksOpen;
        Pause(UnfoldingSeconds, UnfoldingSeconds);
    }
    if (areTasksOpen) {
        const int row = dice.Range(0, static_cast<int>(buttons.taskClaims.size()));
        desk.Click(buttons.taskClaims.at(static_cast<std::size_t>(row)));
        return "claiming a task";
    }
    desk.Click(buttons.buy);
    return progress.purchases < Ledger::MostPurchases ? "buying" : "earning";
}

void Career::Pause(float leastSeconds, float mostSeconds)
{
    std::this_thread::sleep_for(std::chrono::duration<float>(dice.Range(leastSeconds, mostSeconds)));
}

void Career::Audit()
{
    const Ledger::Progress now = plan.ledger.Audit(support::ReadSavedRows(desk.DataDirectory()));
    // Stores the new progress and compares it with the one it replaces.
    if (!now.Includes(std::exchange(progress, now)))
        throw Error("Progress that had been saved is gone.");
}

void Career::End(int signal)
{
    const int status = game->End(signal);
    const std::string log = TextOf(desk.GameLog());
    // A raw wait status is the signal's number after a kill, and 0 after a clean exit. So SIGTERM
    // must lead to an orderly end, and a game that died before its SIGKILL is noticed.
    if (status != (signal == SIGKILL ? SIGKILL : 0) || log.find("error: ") != std::string::npos)
        throw Error("The game ended with status {}, and logged:\n{}", status, log);
    Audit();
}

}
