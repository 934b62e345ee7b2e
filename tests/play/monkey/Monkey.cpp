/*
 * Plays the game by chance. Move draws one habit by weight, runs it through a member pointer and
 * often lets some time pass. Taps aim through AnyControl, which favours controls with few tries,
 * or through AnyPoint, which may miss the screen. A finger pressed by Hold, a lost focus, a lost
 * network and upset ads can all outlast the move that caused them. Moves that need a fresh touch
 * therefore begin with Lift, and LetGo ends all four states before other code plays on.
 */
#include "play/monkey/Monkey.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "game/save/LocalData.h"
#include "support/Ads.h"
#include "support/Home.h"

namespace monkey {
namespace {

using namespace engine;
using support::Finger;

constexpr std::array Scribbles{"1",   "4",          "9",      "30",      "60",        "61",
                               "0",   "-1",         "A",      "B",       "\b\b",      "\n",
                               "   ", "9999999999", "中文😀", "{}%s<b>", "\"'\\; --", "\b\b\b\b\b\b"};

// The last is a clock that was set back.
constexpr std::array TimesAway{0.0, 30.0, 599.0, 700.0, 4000.0, 200'000.0, -90'000.0};

}

void Monkey::Move()
{
    struct Habit {
        int weight;
        void (Monkey::*move)();
    };
    // Weights count against their sum, 980 here: TapControl makes about 41 of 100 moves, Restart
    // about 3 of 1000. A new entry makes all the others rarer.
    static constexpr std::array<Habit, 14> Habits{{{400, &Monkey::TapControl},
                                                   {60, &Monkey::Hammer},
                                                   {120, &Monkey::TapAnywhere},
                                                   {80, &Monkey::Hold},
                                                   {70, &Monkey::Drag},
                                                   {70, &Monkey::MergePair},
                                                   {80, &Monkey::Type},
                                                   {30, &Monkey::Wheel},
                                                   {5, &Monkey::PressKey},
                                                   {30, &Monkey::Linger},
                                                   {3, &Monkey::Restart},
                                                   {12, &Monkey::ToggleFocus},
                                                   {8, &Monkey::ToggleNetwork},
                                                   {12, &Monkey::UpsetAds}}};
    int total = 0;
    const Habit* chosen = Habits.data();
    // Draws in one pass without knowing the sum beforehand: a habit replaces the chosen one with
    // the chance weight / total so far. Hammer does so with 60 / 460, and later habits may still
    // oust it, which leaves 60 / 980.
    for (const Habit& habit : Habits)
        if (total += habit.weight; dice.Range(0, total) < habit.weight)
            chosen = &habit;

    // Counted first, so that a move that throws is in the count as well.
    ++moves;
    (this->*chosen->move)();
    if (!OneIn(3))
        game.Advance(dice.Range(0.0f, 0.6f));
    // Keeps the game from staying minimised for long: on average it is back after about three
    // moves.
    if (isMinimised && OneIn(3))
        ToggleFocus();

    // The worst moment for one is too short to be left to chance.
    if (!game::LocalData::GetLostRewardDatas().empty() && OneIn(30))
        Restart();
}

void Monkey::LetGo()
{
    Lift();
    if (isMinimised)
        ToggleFocus();
    Application::System().reachable = true;
    support::Ads() = {};
}

Vec2 Monkey::AnyPoint()
{
    // Up to 20 units beyond each edge, so some touches land outside the screen.
    return {dice.Range(-20.0f, Screen::Width + 20), dice.Range(-20.0f, Screen::Height() + 20)};
}

// He is curious: the less a control has been tried the likelier it is, which leads him into every corner.
Vec2 Monkey::AnyControl()
{
    const Node* chosen = nullptr;
    float total = 0;
    // The same one-pass draw as in Move, with the weight 1 / (1 + tries). Of two controls, one
    // untried and one tried three times, the weights are 1 and 0.25, so the untried one wins four
    // times in five.
    for (const Node* control : Finger::TappableControls()) {
        const auto tried = tapsByPath.find(control->Path());
        const float weight = 1 / (1 + static_cast<float>(tried == tapsByPath.end() ? 0 : tried->second));
        if (total += weight; dice.Range(0.0f, total) <= weight)
            chosen = control;
    }
    if (!chosen)
        return AnyPoint();
    // Counts being aimed at, even if no tap follows, as with the end of a drag. The key is the
    // path and not the node, so the count outlives the node and a restart.
    ++tapsByPath[chosen->Path()];
    return Finger::TapPoint(*chosen).value_or(Vec2(0));
}

void Monkey::Lift()
{
    if (Input::PointerHeld())
        game.Release();
}

// Most videos he sits through, or he would never see a reward.
void Monkey::TapControl()
{
    Lift();
    game.TapAt(AnyControl());
    if (support::IsAdShowing() && !OneIn(3))
        game.TryAdvanceUntil([] { return !support::IsAdShowing(); }, 6);
}

// As fast as frames go: on one spot, or on two that were both within reach before the first tap.
void Monkey::Hammer()
{
    Lift();
    const Vec2 first = AnyControl();
    // Chosen before the first tap, since that tap may change what can be reached.
    const Vec2 second = OneIn(2) ? first : AnyControl();
    // Two to five taps that alternate between the spots: three taps go to second, first, second.
    for (int tap = dice.Range(2, 6); tap > 0; --tap)
        game.TapAt(tap % 2 == 0 ? first : second);
}

void Monkey::TapAnywhere()
{
    Lift();
    game.TapAt(AnyPoint());
}

void Monkey::Hold()
{
    Lift();
    // The finger stays down when this returns. Moves such as Type or Linger then run with it held,
    // until one that calls Lift.
    game.PressAt(AnyControl());
    game.Advance(dice.Range(0.0f, 3.0f));
    if (OneIn(2))
        game.MoveTo(OneIn(2) ? AnyControl() : AnyPoint());
}

void Monkey::Drag()
{
    Lift();
    const Vec2 from = OneIn(3) ? AnyPoint() : AnyControl();
    const Vec2 to = OneIn(3) ? AnyPoint() : AnyControl();
    game.DragAt(from, to, dice.Range(1, 12));
}

// Whatever may be covering the board.
void Monkey::MergePair()
{
    Lift();
    if (!support::FindNode("HomePanel"))
        return;

    const auto middle = [](std::size_t slot) { return support::Slot(static_cast<int>(slot)).WorldRect().Center(); };
    const std::vector<int> levels = game::LocalData::GetSlotItemLevels();
    std::vector<std::pair<Vec2, Vec2>> pairs;
    // Lists each pair in both directions and skips empty slots, whose level is 0. Levels 3, 0, 3
    // give the drags 0 to 2 and 2 to 0.
    for (std::size_t from = 0; from < levels.size(); ++from)
        for (std::size_t to = 0; to < levels.size(); ++to)
            if (from != to && levels[from] > 0 && levels[from] == levels[to])
                pairs.emplace_back(middle(from), middle(to));
    if (!pairs.empty()) {
        const auto [from, to] = OneOf(pairs);
        game.DragAt(from, to, dice.Range(1, 12));
    }
}

void Monkey::Type()
{
    // One time in eight up to 60 bursts, to overfill a field. Asked anew before each burst,
    // because typing may end the wish for more.
    for (int bursts = OneIn(8) ? 60 : 1; bursts > 0 && Input::WantsTyping(); --bursts)
        game.Type(OneOf(Scribbles));
}

void Monkey::Wheel()
{
    Lift();
    const Vec2 point = AnyPoint();
    game.WheelAt(point, dice.Range(-12.0f, 12.0f));
}

// As in the window, where only the debug run mode hears keys, and a text field its editing keys.
void Monkey::PressKey()
{
    // The upper bound is not drawn, hence the + 1 that lets Escape come up.
    const auto key = static_cast<Key>(dice.Range(1, static_cast<int>(Key::Escape) + 1));
    if (Input::WantsTyping())
        Input::PostTyping({.key = key});
    else if (game.options.flavour == app::Flavour::Debug)
        Input::PostKey(key);
    game.Step();
}

void Monkey::Linger()
{
    game.Advance(dice.Range(1.0f, 10.0f));
}

void Monkey::Restart()
{
    ++restarts;
    // The flag must follow the new start, or the next ToggleFocus would give focus back instead of
    // taking it.
    isMinimised = false;
    game.RestartAndCompare(OneOf(TimesAway));
}

void Monkey::ToggleFocus()
{
    isMinimised = !isMinimised;
    isMinimised ? game.Running().LoseFocus() : game.Running().RegainFocus();
}

void Monkey::ToggleNetwork()
{
    // Draws the state afresh rather than flipping it: two calls in three leave the network
    // reachable.
    Application::System().reachable = !OneIn(3);
}

void Monkey::UpsetAds()
{
    // Two separate draws, so ads work normally after 4/5 * 3/4, or three calls in five.
    support::Ads().isEmpty = OneIn(5);
    support::Ads().failsToShow = OneIn(4);
}

}
