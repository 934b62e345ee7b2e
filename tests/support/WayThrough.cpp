/*
 * Plays the game by glancing at the screen at short intervals and acting on what is there.
 * PlayUntil holds the loop: it clears the way if it can, else follows the tutorial, else fights,
 * until the goal is reached or patience runs out. PlayUntilHome and PlayLevel supply the goals,
 * and an error carries the text from Situation.
 */
#include "support/WayThrough.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/save/LocalData.h"
#include "support/Level.h"

namespace support {
namespace {

using namespace engine;
using game::GameState;

// Several times the longest level.
constexpr double PatienceSeconds = 600;
constexpr double GlanceSeconds = 0.3;
constexpr std::size_t CrowdWorthAProp = 5;

// Tried in this order. Controls named Close or CloseButton need no entry, since ClearTheWay finds
// them by name.
constexpr std::array WaysOn{"InterstitialCard/CloseAd", "RewardPanel/ReceiveButton", "LowLevelPanel/FightButton",
                            "WinPanel/SkipButton",      "FailPanel/SkipButton",      "AndroidPraisePanel/SubmitButton",
                            "FeedBackPanel/ReturnBtn"};

bool TryTap(TestGame& game, Node* node)
{
    const std::optional<Vec2> point = node ? Finger::TapPoint(*node) : std::nullopt;
    if (!point)
        return false;
    // The pointer may still be down from an earlier glance, and a tap has to begin with a fresh
    // press.
    if (Input::PointerHeld())
        game.Release();
    game.TapAt(*point);
    return true;
}

bool ClearTheWay(TestGame& game)
{
    // An open console ends the search here, whether or not its button can be tapped.
    if (FindNode("LogConsole/Window"))
        return TryTap(game, FindNode("LogConsole/LogButton"));
    // any_of stops at the first tap that succeeds, so one call taps at most one of these.
    if (std::ranges::any_of(WaysOn, [&](const char* path) { return TryTap(game, FindNode(path)); }))
        return true;

    const std::vector<Node*> controls = Finger::TappableControls();
    const auto close = std::ranges::find_if(
        controls, [](const Node* control) { return control->name == "Close" || control->name == "CloseButton"; });
    return close != controls.end() && TryTap(game, *close);
}

bool FollowTutorial(TestGame& game)
{
    if (FindNode("MergeGuider") && Finger::CanTap(Slot(0))) {
        game.Drag(Slot(0), Slot(1));
        return true;
    }
    return (FindNode("BuyButtonGuider") && TryTap(game, FindNode("HomePanel/BuyButton"))) ||
           (FindNode("BombPropGuider") && TryTap(game, FindNode("GamePanel/Prop1")));
}

void Fight(TestGame& game)
{
    // The number serves both as the PropType and in the button's name. The crowd is counted anew
    // before each prop, so the rest are kept once fewer than five monsters remain.
    for (int prop = 1; prop <= 4 && Flow().GetMonsterList().size() >= CrowdWorthAProp; ++prop)
        if (game::LocalData::GetPropCount(static_cast<game::PropType>(prop)) > 0)
            TryTap(game, FindNode(fmt::format("GamePanel/Prop{}", prop)));
    KeepShooting(game);
}

std::string Situation()
{
    std::string controls;
    for (const Node* control : Finger::TappableControls())
        controls += " " + control->Path();
    return fmt::format("level {}, wave {}, state {}, {} on the field, time scale {}, {} focus; within reach:{}",
                       Flow().level, Flow().currentWave, static_cast<int>(Flow().state),
                       Flow().monsterRoot->ChildCount(), Time::Scale(),
                       Engine::Current().HasFocus() ? "with" : "without", controls);
}

void PlayUntil(TestGame& game, std::string_view goal, const std::function<bool()>& isReached)
{
    const double deadline = Time::RealTime() + PatienceSeconds;
    // Time passes before the first look, so even a goal already reached costs one glance.
    for (game.Advance(GlanceSeconds); !isReached(); game.Advance(GlanceSeconds)) {
        if (Time::RealTime() > deadline)
            throw Error("There is no way to {}: {}", goal, Situation());
        if (!ClearTheWay(game) && !FollowTutorial(game))
            Fight(game);
    }
}

}

void PlayUntilHome(TestGame& game)
{
    // Twice running, since one dialog may follow another after a frame.
    int freeGlances = 0;
    // A glance that finds the button covered sets the count back to 0. At 0.3 s a glance, the
    // earliest return is after 0.6 s.
    PlayUntil(game, "the start button", [&] {
        const bool isFree = Flow().state == GameState::合成 && Finger::CanTap("HomePanel/StartButton");
        freeGlances = isFree ? freeGlances + 1 : 0;
        return freeGlances == 2;
    });
    if (Time::Scale() != 1)
        throw Error("Time stands still at home: {}", Situation());
}

bool PlayLevel(TestGame& game)
{
    game.Tap("HomePanel/StartButton");
    PlayUntil(game, "the end of the level", [] { return FindNode("WinPanel") || FindNode("FailPanel"); });
    // Read before going home, because the way there leads through the panel's own button.
    const bool isWon = FindNode("WinPanel") != nullptr;
    PlayUntilHome(game);
    return isWon;
}

}
