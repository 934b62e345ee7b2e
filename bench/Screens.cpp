/*
 * Measures the worst hitch a player would feel when a screen opens. Each benchmark builds a game
 * of its own from the Veteran save, brings it to the point just before the screen, and hands it to
 * TimeOpening with a test for the screen being there and an action that leads to it. TimeOpening
 * steps the game and reports its longest frame as the manual time of the iteration. OncePerGame
 * sets every benchmark to a single iteration, repeated, because a screen opens for the first time
 * just once in a game.
 */
#include "framework/ui/UIManager.h"
#include "game/data/GameEnums.h"
#include "game/data/Terms.h"
#include "game/save/Refills.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/GamePanel.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LimitPanels.h"
#include "screens/panels/LoadingPanel.h"
#include "screens/panels/LowLevelPanel.h"
#include "screens/panels/NewMergePanel.h"
#include "screens/panels/PraisePanels.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/SpeedUpPanel.h"
#include "screens/panels/TaskPanel.h"
#include "screens/panels/UnlinePanel.h"
#include "screens/panels/WinPanel.h"
#include "screens/testing/GMPanel.h"
#include "screens/testing/TestScreens.h"
#include "support/Level.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace screens;
using namespace support;

// Times the longest frame on the way to a screen and in its first second, in a new game, so that nothing is loaded or
// pooled yet. `nudge` runs at the start of each frame until the screen is there. Nothing is drawn.
void TimeOpening(benchmark::State& state, TestGame& game, const std::function<bool()>& isOpen,
                 const std::function<void()>& nudge)
{
    using WallClock = std::chrono::steady_clock;
    for ([[maybe_unused]] auto once : state) {
        // Kept in seconds as a double, which is the unit SetIterationTime takes.
        std::chrono::duration<double> longest{};
        // At a frame rate of 60, a screen that comes up during the third step has 63 frames timed:
        // three that began without it and sixty that began with it. The loop ends on nothing else,
        // so the screen must come by itself or through `nudge`.
        for (int framesLeft = game.options.frameRate; framesLeft > 0;) {
            // Read before the clock starts, so the test itself costs nothing. The frame that
            // brings the screen up still counts as one on the way.
            const bool wasOpen = isOpen();
            const WallClock::time_point start = WallClock::now();
            // Within the timed span, since opening a panel may do its work in the call itself and
            // not in the step that follows.
            if (!wasOpen)
                nudge();
            game.Step();
            // The type is spelled out because the two arguments differ: the clock's difference is
            // in its own ticks and converts to seconds as a double.
            longest = std::max<std::chrono::duration<double>>(longest, WallClock::now() - start);
            // Takes off one for a frame that began with the screen open and nothing for the
            // others. Should the screen close, the count waits and `nudge` runs again.
            framesLeft -= wasOpen;
        }
        state.SetIterationTime(longest.count());
    }
}

// A plain function without parameters, so that it can be given to TimeOpening by name.
template <class Panel>
bool IsShowing()
{
    return UIManager::Instance().IsPanelShowing<Panel>();
}

// The save that all the benchmarks here start from, so that their times can be compared. Its board
// holds twelve different values, from 20 down to 9.
Save Veteran()
{
    return Save{}.Level(19).Hero(20).Board({20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9});
}

// For a panel that OpenPanel alone can bring up. The arguments are part of the template, so the
// lambda needs no capture and each set of them makes a benchmark with its own name.
template <class Panel, auto... Arguments>
void Opening(benchmark::State& state)
{
    GameAtHome game{Veteran()};
    TimeOpening(state, game, IsShowing<Panel>, [] { UIManager::Instance().OpenPanel<Panel>(Arguments...); });
}

// Apart from Opening because the offer is made at run time from a text, and a string literal
// cannot be a template argument. Making it is part of the timed frame.
void OpeningReward(benchmark::State& state)
{
    GameAtHome game{Veteran()};
    TimeOpening(state, game, IsShowing<RewardPanel>,
                [] { UIManager::Instance().OpenPanel<RewardPanel>(CoinRefill(Terms::FreeCoins, "bench")); });
}

// Through the loading screen. The first frame, which waits for the disk to open the save, counts as the start-up.
void OpeningHome(benchmark::State& state)
{
    TestGame game{{.firstSave = Veteran()}};
    game.Step();
    // Home counts as open once the loading panel is gone as well, so the frames in which both show
    // still belong to the way there. The game gets there unaided, hence the empty nudge.
    TimeOpening(
        state, game, [] { return IsShowing<HomePanel>() && !IsShowing<LoadingPanel>(); }, [] {});
}

void OpeningBattle(benchmark::State& state)
{
    GameAtHome game{Veteran()};
    // StartGame is called only while the home panel shows and the flow is in 合成. In any other
    // frame on the way the nudge does nothing.
    TimeOpening(state, game, IsShowing<GamePanel>, [] {
        if (auto* home = UIManager::Instance().GetShowingPanel<HomePanel>(); home && Flow().state == GameState::合成)
            home->StartGame();
    });
}

void OpeningWin(benchmark::State& state)
{
    GameAtHome game{Veteran()};
    StartLevel(game);
    // SlayMonsters runs again in each frame until the panel shows, so there is no need to await a
    // wave first.
    TimeOpening(state, game, IsShowing<WinPanel>, SlayMonsters);
}

void OpeningFail(benchmark::State& state)
{
    GameAtHome game{Veteran()};
    StartLevel(game);
    AwaitWave(game);
    // Done once and before the clock starts: what is timed is the way from there to the panel.
    SlayHero();
    TimeOpening(state, game, IsShowing<FailPanel>, [] {});
}

// A second iteration would find the screen already open, so there is one to a run. Each repetition
// calls the benchmark function anew and so gets a new game. Of the nine, only aggregates such as
// the mean and the median are printed.
void OncePerGame(benchmark::internal::Benchmark* runs)
{
    runs->Iterations(1)->Repetitions(9)->ReportAggregatesOnly()->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(OpeningHome)->Apply(OncePerGame);
BENCHMARK(OpeningBattle)->Apply(OncePerGame);
BENCHMARK(OpeningWin)->Apply(OncePerGame);
BENCHMARK(OpeningFail)->Apply(OncePerGame);
BENCHMARK(OpeningReward)->Apply(OncePerGame);
// The shop is timed for two of its pages, as the page is an argument of OpenPanel.
BENCHMARK(Opening<ShopPanel, ShopPage::角色页>)->Apply(OncePerGame);
BENCHMARK(Opening<ShopPanel, ShopPage::道具页>)->Apply(OncePerGame);
// The 20 goes to OpenPanel as the level, and equals the highest value on the Veteran's board.
BENCHMARK(Opening<NewMergePanel, 20>)->Apply(OncePerGame);
BENCHMARK(Opening<LowLevelPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<LevelLimitPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<MergeLimitPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<UnlinePanel>)->Apply(OncePerGame);
BENCHMARK(Opening<BigAirDropPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<SmallAirDropPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<SettingsPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<SpeedUpPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<TaskPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<AndroidPraisePanel>)->Apply(OncePerGame);
BENCHMARK(Opening<IosPraisePanel>)->Apply(OncePerGame);
BENCHMARK(Opening<FeedBackPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<GMPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<SDKDebugPanel>)->Apply(OncePerGame);
BENCHMARK(Opening<TestInsertAdPanel>)->Apply(OncePerGame);

}
