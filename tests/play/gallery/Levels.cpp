/*
 * Plays up to a chosen moment and stops there, for each row of the table at the end. Stages set in
 * a level go through Enter, and ReachWave or AwaitWave may carry play on from there; the others
 * stay at home or open a panel. Each stage ends with an Advance, whose seconds decide how far a
 * banner or panel has got when it is drawn.
 */
#include "engine/Application.h"
#include "framework/ui/UIManager.h"
#include "game/battle/Hero.h"
#include "play/gallery/Gallery.h"
#include "screens/panels/LimitPanels.h"
#include "support/Level.h"

// The screens of a level, the notices and the tutorial.
namespace gallery {
namespace {

using namespace screens;
using namespace support;

Entry::Prepare From(const Save& save)
{
    return [save](GameOptions& options) { options.firstSave = save; };
}

// Must stand above the table, whose rows copy it while the constants of this file are initialised
// from top to bottom.
const Save veteran =
    Save{}.Level(7).Hero(4).Props(PropType::炸弹, 3).Props(PropType::医疗包, 2).Props(PropType::能量电池, 2);

void Enter(TestGame& game, const LevelPlan& plan)
{
    ReachHome(game);
    PlanLevel(plan);
    StartLevel(game);
}

void ReachWave(TestGame& game, int wave)
{
    // The condition does the work too: each time it is asked, it slays the monsters, so that one
    // wave after another is cleared. It asks for equality, so the wanted wave must not have gone
    // by already.
    game.AdvanceUntil([wave] {
        SlayMonsters();
        return Flow().currentWave == wave;
    });
}

Entry::Stage Banner(const LevelPlan& plan, int wave)
{
    return [plan, wave](TestGame& game) {
        Enter(game, plan);
        ReachWave(game, wave);
        game.Advance(0.95);
    };
}

void HoldFire(TestGame& game)
{
    // The first wave is empty and soon passed; the shooting is drawn in wave 2 of 3.
    Enter(game, {.waves = {{}, {9, 0.3f}, {}}, .haveBoss = true});
    ReachWave(game, 2);
    AwaitWave(game);
    game.Advance(2);
    game.Tap("GamePanel/Prop3");
    game.Press("GamePanel/ShootButton");
    game.Advance(1.6);
}

void ForgetToFire(TestGame& game)
{
    Enter(game, {.waves = {{9, 1}, {}}});
    AwaitWave(game);
    game.Advance(4);
}

void Win(TestGame& game)
{
    Enter(game, {.waves = {{12}}});
    WinLevel(game);
    game.Advance(1.4);
}

// One defeat serves two pictures: 1.3 seconds after it for the revival, 5 seconds after it for the
// final result.
Entry::Stage Lose(double seconds)
{
    return [seconds](TestGame& game) {
        Enter(game, {.waves = {{6, 0.4f}}});
        game.Advance(8);
        LoseLevel(game);
        game.Advance(seconds);
    };
}

void MergeNewHero(TestGame& game)
{
    ReachHome(game);
    game.Drag(Slot(0), Slot(1));
    game.Advance(1.1);
}

void StartTooWeak(TestGame& game)
{
    ReachHome(game);
    game.TapWhenReady("HomePanel/StartButton");
    game.Advance(1);
}

template <class Notice>
void Open(TestGame& game)
{
    ReachHome(game);
    UIManager::Instance().OpenPanel<Notice>();
    game.Advance(1.2);
}

void GoOffline(TestGame& game)
{
    ReachHome(game);
    Application::System().reachable = false;
    game.Advance(1.5);
}

void StayHome(TestGame& game)
{
    ReachHome(game);
    game.Advance(1.3);
}

Entry::Stage MeetStep(std::string key)
{
    return [key](TestGame& game) {
        Enter(game, {.waves = {{24, 0.15f}}});
        game.AdvanceUntil([&key] { return FindNode(key) != nullptr; });
        game.Advance(0.9);
    };
}

// The step's name does double duty: here it is the saved key, set to 0, and for MeetStep it is the
// node to wait for.
Entry::Prepare Before(const std::string& step, int level)
{
    return From(Save{}.Level(level).Board({1, 1}).Set(step, 0));
}

// A plain array builds each entry in place. That matters because the constructor enlists its
// address: a vector would copy the entries, and leave the list pointing at temporaries that are
// gone.
const Entry entries[] = {
    {"hud-firing", HoldFire, From(veteran)},
    {"hud-reminder", ForgetToFire, From(Save{}.Level(2).Hero(2))},
    {"hud-banner-start", Banner({}, 1), From(veteran)},
    {"hud-banner-bonus", Banner({.isRewardLevel = true}, 1), From(veteran)},
    {"hud-banner-clear", Banner({.waves = {{}, {}}}, 2), From(veteran)},
    {"hud-banner-boss", Banner({.waves = {{}, {}, {}}, .haveBoss = true}, 3), From(veteran)},
    {"result-win", Win, From(veteran)},
    {"result-revive", Lose(1.3), From(veteran)},
    {"result-defeat", Lose(5), From(veteran)},
    {"notice-new-hero", MergeNewHero, From(Save{}.Level(7).Hero(5).Board({5, 5}))},
    {"notice-weak-hero", StartTooWeak, From(Save{}.Level(4))},
    {"notice-last-level", Open<LevelLimitPanel>, From(veteran)},
    {"notice-last-hero", Open<MergeLimitPanel>, From(veteran)},
    {"notice-offline", GoOffline, From(veteran)},
    {"tutorial-1-start", StayHome, From(Save::NewPlayer())},
    {"tutorial-2-shoot", MeetStep("ShootButtonGuider"), Before("ShootButtonGuider", 1)},
    {"tutorial-3-bomb", MeetStep("BombPropGuider"), Before("BombPropGuider", 1)},
    {"tutorial-4-buy", StayHome, Before("BuyButtonGuider", 2)},
    {"tutorial-5-merge", StayHome, Before("MergeGuider", 2)},
    {"tutorial-6-start", StayHome, Before("SecondStartGuider", 2)},
};

}
}
