#pragma once

#include "engine/core/Random.h"
#include "play/monkey/WatchedGame.h"

#include <map>

namespace monkey {

// Does at random all that a player, his phone and its network can do to the game.
class Monkey {
public:
    Monkey(WatchedGame& victim, std::uint64_t seed) : game(victim), dice(seed) {}

    // One move and the pause after it. A held finger or a fault of the phone outlasts the move that began it.
    void Move();

    // Lifts the finger, and gives the game back its focus, its network and its ads.
    void LetGo();

    int Moves() const { return moves; }
    int Restarts() const { return restarts; }
    int ControlsTried() const { return static_cast<int>(tapsByPath.size()); }

private:
    void TapControl();
    void Hammer();
    void TapAnywhere();
    void Hold();
    void Drag();
    void MergePair();
    void Type();
    void Wheel();
    void PressKey();
    void Linger();

    void Restart();
    void ToggleFocus();
    void ToggleNetwork();
    void UpsetAds();

    engine::Vec2 AnyPoint();
    engine::Vec2 AnyControl();
    void Lift();
    bool OneIn(int chances) { return dice.Range(0, chances) == 0; }

    template <class Range>
    auto OneOf(const Range& choices)
    {
        return choices[static_cast<std::size_t>(dice.Range(0, static_cast<int>(choices.size())))];
    }

    WatchedGame& game;
    engine::RandomStream dice;
    std::map<std::string, int> tapsByPath;
    bool isMinimised = false;
    int moves = 0;
    int restarts = 0;
};

}
