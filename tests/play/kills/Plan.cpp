/*
 * Taps through the opening save in a game without a window, and notes each button's centre in game
 * units, which Desk::Click turns into pixels.
 */
#include "play/kills/Plan.h"

#include "support/Home.h"

namespace kills {

using namespace engine;
using support::Finger;

Plan Rehearse()
{
    support::GameAtHome game(Ledger::OpeningSave());
    const auto tap = [&](std::string_view path) {
        game.Advance(1);
        // Taken before the tap, which may close the panel.
        const Vec2 middle = support::NodeAt(path).WorldRect().Center();
        game.Tap(path);
        return middle;
    };

    Buttons buttons;
    for (Vec2& claim : buttons.offerClaims)
        claim = tap("RewardPanel/ReceiveButton");
    buttons.buy = tap("HomePanel/BuyButton");
    buttons.openTasks = tap("HomePanel/TaskButton");

    game.Advance(1);
    for (const Node* control : Finger::TappableControls())
        if (control->name == "ReceiveButton")
            buttons.taskClaims.push_back(control->WorldRect().Center());
    buttons.closeTasks = tap("TaskPanel/Close");
    // The ledger reads the running game, so it is made while `game` still lives.
    return {buttons, Ledger()};
}

}
