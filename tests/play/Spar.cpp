// spar HERO:LEVEL...: how each hero fares in that level of table A, without props.
// spar --heroes: what each hero gains over the one before. Fails unless that is clear. See docs/balance.md.

#include "engine/core/Strings.h"
#include "game/data/GlobalExcelData.h"
#include "support/Sparring.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <span>

namespace {

using namespace engine;

using Levels = std::array<int, 4>;
// Two sets of four levels, measured apart so that a hero who is strong against one kind of
// opponent cannot hide a weakness against the other.
constexpr Levels CrowdLevels{14, 24, 29, 49};
constexpr Levels BossLevels{10, 20, 25, 40};

// A hero may be a specialist, but must be better at both, and much better on the whole.
constexpr double LeastGain = 1.05;
constexpr double LeastMeanGain = 1.2;

// The geometric mean, which suits ratios: margins of 1, 1, 4 and 4 give 16 to the power of 1/4,
// which is 2. Doubling the margin in one level counts the same whichever level it is.
double MeanMargin(support::Sparring& sparring, int hero, const Levels& levels)
{
    double product = 1;
    for (const int level : levels)
        product *= sparring.Margin(hero, level);
    return std::pow(product, 1.0 / static_cast<double>(levels.size()));
}

bool CompareHeroes(support::Sparring& sparring)
{
    fmt::print("hero,gain against crowds,gain against bosses\n");
    bool areAllClear = true;
    // The first hero has no predecessor, so he is measured as the base and gets no row of his own.
    double crowds = MeanMargin(sparring, 1, CrowdLevels);
    double bosses = MeanMargin(sparring, 1, BossLevels);
    for (int hero = 2; hero <= game::GameConstant::MaxMergeLevel; ++hero) {
        const double crowdGain = MeanMargin(sparring, hero, CrowdLevels) / crowds;
        const double bossGain = MeanMargin(sparring, hero, BossLevels) / bosses;
        // Gains of 1.05 and 1.4 pass, as their geometric mean is about 1.21. Gains of 1.1 and 1.3
        // fail with about 1.196, though both exceed 1.05.
        const bool isClear =
            std::min(crowdGain, bossGain) >= LeastGain && std::sqrt(crowdGain * bossGain) >= LeastMeanGain;
        fmt::print("{},{:.2f},{:.2f}{}\n", hero, crowdGain, bossGain, isClear ? "" : ",NO CLEAR GAIN");
        areAllClear = areAllClear && isClear;
        // The old mean times the gain is this hero's own mean, so the next hero is compared with
        // him without measuring him again.
        crowds *= crowdGain;
        bosses *= bossGain;
    }
    return areAllClear;
}

void Measure(support::Sparring& sparring, std::string_view pair)
{
    const std::vector<std::string> parts = Split(pair, ':');
    const int hero = TryParse<int>(parts.front()).value_or(0);
    const int level = TryParse<int>(parts.back()).value_or(0);
    // The count of parts must be checked too: a lone \"7\" would serve as both front and back.
    // Unreadable numbers become 0 and are left to the table lookups to refuse.
    if (parts.size() != 2 || !game::GlobalExcelData::GetHeroConfig(hero) ||
        !game::GlobalExcelData::GetLevelConfig(level))
        throw Error("\"{}\" is no HERO:LEVEL.", pair);

    const support::Bout bout = sparring.Fight(hero, level);
    fmt::print("{},{},{:.4g},{},{:.2f},{:.0f}\n", hero, level, sparring.Margin(hero, level),
               bout.isWon ? "won" : "lost", bout.healthLeft, bout.seconds);
}

}

// The try covers the whole body, including the building of the sparring. The exit code is 1 both
// for an error and for a hero without a clear gain.
int main(int count, char** arguments)
try {
    support::Sparring sparring;
    if (count == 2 && std::string_view(arguments[1]) == "--heroes")
        return CompareHeroes(sparring) ? 0 : 1;

    fmt::print("hero,level,margin,result,health,seconds\n");
    // Skips the program's name. A bad pair ends the run, with the rows before it already printed.
    for (const char* pair : std::span(arguments, count).subspan(1))
        Measure(sparring, pair);
    return 0;
} catch (const std::exception& error) {
    // Errors go to stderr, so that they do not mix with the CSV rows on stdout.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
