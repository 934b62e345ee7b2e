/*
 * Brings a game to the home screen, at first and after a restart, by stepping until HomePanel
 * shows.
 */
#include "support/Home.h"

namespace support {
namespace {

GameOptions WithSave(GameOptions options, const Save& save)
{
    // Replaces a firstSave that the options already carried.
    options.firstSave = save;
    return options;
}

}

void ReachHome(TestGame& game)
{
    game.AdvanceUntil([] { return FindNode("HomePanel") != nullptr; });
}

engine::Node& Slot(int index)
{
    return NodeAt("HomePanel/Slots").Child(index);
}

GameAtHome::GameAtHome(const Save& save, GameOptions gameOptions) : TestGame(WithSave(std::move(gameOptions), save))
{
    ReachHome(*this);
}

void GameAtHome::ComeBack(double awaySeconds)
{
    Restart(awaySeconds);
    ReachHome(*this);
}

}
