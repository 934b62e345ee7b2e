/*
 * Turns a seed into the options and the save that a run starts from, and puts them into words for
 * the report. The remainders of the seed pick stage and run mode, and a random stream begun with
 * the same seed picks the rest. Each draw moves that stream on, so one more draw changes what
 * later ones give.
 */
#include "play/monkey/Setting.h"

#include "engine/core/Random.h"
#include "support/Save.h"

namespace monkey {
namespace {

using engine::RandomStream;
using support::Save;

// Indexed by seed % 3, so the order must match the branches in SettingOf.
constexpr std::array Stages{"new", "middle", "late"};

template <class T>
T OneOf(RandomStream& dice, std::initializer_list<T> choices)
{
    return choices.begin()[dice.Range(0, static_cast<int>(choices.size()))];
}

// Rich or broke, with pairs to merge, some tasks to claim, and perhaps not yet asked for a rating.
Save Veteran(RandomStream& dice, int level, int hero)
{
    Save save;
    save.Level(level).Hero(hero).Group(OneOf(dice, {"A", "B", "C"})).Set("IsPraised", dice.Range(0, 2));
    // A quarter are broke. Otherwise the zeros grow with the hero: hero 3 gives 1 and three zeros,
    // 1000.
    save.Coins(dice.Range(0, 3) == 0 ? "0" : "1" + std::string(static_cast<std::size_t>(2 + hero / 2), '0'));
    save.Diamonds(OneOf(dice, {0, 150, 5000}));

    std::vector<int> board{hero, hero};
    // Up to ten more, one to four levels below the best and at least 1.
    for (int left = dice.Range(0, 11); left > 0; --left)
        board.push_back(std::max(hero - dice.Range(1, 5), 1));
    save.Board(board);

    for (int prop = 1; prop <= 4; ++prop)
        save.Props(static_cast<game::PropType>(prop), dice.Range(0, 4));
    for (int task = 1; task <= 6; ++task)
        save.Set(fmt::format("TaskType{}Count", task), dice.Range(0, 30));
    return save;
}

}

support::GameOptions SettingOf(std::uint64_t seed)
{
    RandomStream dice(seed);
    support::GameOptions setting{.screenHeight = OneOf(dice, {1440.0f, 1620.0f, 1920.0f, 2160.0f, 2400.0f}),
                                 .language = OneOf(dice, {"en", "zh"}),
                                 .frameRate = OneOf(dice, {15, 30, 60, 144}),
                                 .seed = seed,
                                 .flavour = seed % 2 == 0 ? app::Flavour::Release : app::Flavour::Debug};
    // Seed 7 leaves 1 by three and by two: a middle save in debug mode.
    if (seed % 3 == 1)
        setting.firstSave = Veteran(dice, dice.Range(5, 30), dice.Range(3, 16));
    else if (seed % 3 == 2)
        setting.firstSave = Veteran(dice, dice.Range(56, 61), dice.Range(27, 31));
    return setting;
}

std::string Describe(const support::GameOptions& setting)
{
    return fmt::format("seed {}, {} save, {} mode, height {}, {}, {} fps", setting.seed, Stages[setting.seed % 3],
                       setting.flavour == app::Flavour::Debug ? "debug" : "release", setting.screenHeight,
                       setting.language, setting.frameRate);
}

}
