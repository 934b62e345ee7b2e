#include "framework/ui/UIManager.h"
#include "game/data/GameEnums.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/PraisePanels.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/SpeedUpPanel.h"
#include "screens/panels/TaskPanel.h"
#include "screens/testing/GMPanel.h"
#include "screens/testing/TestScreens.h"
#include "support/Home.h"

#include <benchmark/benchmark.h>

namespace {

using namespace screens;
using namespace support;

// The frame in which a dialog opens for the first time in a run, with nothing loaded or pooled yet. Nothing is drawn.
template <class Panel, auto... Arguments>
void FirstOpening(benchmark::State& state)
{
    GameAtHome game{Save{}.Level(3).Hero(20)};
    for ([[maybe_unused]] auto once : state) {
        UIManager::Instance().OpenPanel<Panel>(Arguments...);
        game.Step();
    }
}

void OncePerGame(benchmark::internal::Benchmark* runs)
{
    runs->Iterations(1)->Repetitions(9)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstOpening<ShopPanel, ShopPage::角色页>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<ShopPanel, ShopPage::道具页>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<BigAirDropPanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<SettingsPanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<SpeedUpPanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<TaskPanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<AndroidPraisePanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<FeedBackPanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<GMPanel>)->Apply(OncePerGame);
BENCHMARK(FirstOpening<SDKDebugPanel>)->Apply(OncePerGame);

}
