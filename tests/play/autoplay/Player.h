#pragma once

#include "game/data/GameEnums.h"
#include "play/autoplay/Hand.h"

#include <optional>

namespace autoplay {

// A battle as it ended.
struct Result {
    double time = 0;
    double seconds = 0;
    int level = 0;
    int hero = 0;
    bool isWon = false;
    float healthLeft = 0; // Of 1.
    int propsUsed = 0;
};

// A sensible person who watches no videos. Goes by what the screen shows, and changes nothing but through the hand.
// Dialogs and the tutorial are in Player.cpp, the home screen in PlayerHome.cpp, the battle in PlayerBattle.cpp.
class Player {
public:
    explicit Player(Hand& ownHand) : hand(ownHand) {}

    // Looks, and then does one thing or waits a moment.
    void TakeTurn();

    const std::vector<Result>& Results() const { return results; }

    // With no dialog open.
    static bool IsAtHome();

private:
    static float Health();
    void NoteResult();
    bool AnswerDialog();
    bool FollowTutorial();

    bool KeepHouse();
    bool MergePair();
    bool SellLeftover();
    bool OpenPackage();
    bool ClaimTasks();
    bool BuyWithDiamonds();
    bool BuyWithCoins();
    bool BuyProp(game::PropType type);
    bool PrepareAndStart();
    bool FeelsReady() const;

    void Fight();
    bool UseProp(game::PropType type);

    Hand& hand;
    std::optional<Result> battle; // The one under way.
    std::vector<Result> results;
};

}
