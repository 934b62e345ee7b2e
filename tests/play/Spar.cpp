// spar HERO:LEVEL...: how each hero fares in each level of table A, without props. See docs/balance.md.

#include "engine/core/Strings.h"
#include "game/data/GlobalExcelData.h"
#include "support/Sparring.h"

#include <fmt/format.h>

#include <span>

namespace {

using namespace engine;

void Measure(support::Sparring& sparring, std::string_view pair)
{
    const std::vector<std::string> parts = Split(pair, ':');
    const int hero = TryParse<int>(parts.front()).value_or(0);
    const int level = TryParse<int>(parts.back()).value_or(0);
    if (parts.size() != 2 || !game::GlobalExcelData::GetHeroConfig(hero) ||
        !game::GlobalExcelData::GetLevelConfig(level))
        throw Error("\"{}\" is no HERO:LEVEL.", pair);

    const support::Bout bout = sparring.Fight(hero, level);
    fmt::print("{},{},{:.4g},{},{:.2f},{:.0f}\n", hero, level, sparring.Margin(hero, level),
               bout.isWon ? "won" : "lost", bout.healthLeft, bout.seconds);
}

}

int main(int count, char** arguments)
try {
    support::Sparring sparring;
    fmt::print("hero,level,margin,result,health,seconds\n");
    for (const char* pair : std::span(arguments, count).subspan(1))
        Measure(sparring, pair);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
