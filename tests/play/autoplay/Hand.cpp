/*
 * Turns requests for gestures into touches on the game, whose beginnings are at least a second
 * apart. Each gesture passes through Begin, which lets go of a held button, runs the game until
 * readyAt and books the next turn.
 */
#include "play/autoplay/Hand.h"

#include "engine/core/Time.h"

namespace autoplay {

using namespace engine;

constexpr double SecondsPerGesture = 1;

double Now()
{
    return Time::RealTime();
}

bool Hand::TryTap(std::string_view path)
{
    if (!support::Finger::CanTap(path))
        return false;
    WaitForTurn();
    // Checked again because the game has run on during the wait, and the target may have gone out
    // of reach.
    if (!support::Finger::CanTap(path))
        return false;
    Tap(support::NodeAt(path));
    return true;
}

void Hand::Tap(std::string_view path)
{
    WaitForTurn();
    game.TryAdvanceUntil([path] { return support::Finger::CanTap(path); }, 5);
    Tap(support::NodeAt(path));
}

void Hand::Tap(Node& target)
{
    Begin();
    game.Tap(target);
}

void Hand::Drag(Node& from, const Node& to)
{
    Begin();
    game.Drag(from, to);
}

void Hand::Hold(std::string_view path)
{
    Begin();
    game.Press(path);
    isHolding = true;
}

void Hand::LetGo()
{
    if (std::exchange(isHolding, false))
        game.Release();
}

void Hand::WaitForTurn()
{
    LetGo();
    game.AdvanceUntil([this] { return IsReady(); });
}

void Hand::Begin()
{
    WaitForTurn();
    readyAt = Now() + SecondsPerGesture;
}

}
