// autoplay --seed N [--until-level L] [--group A|B|C] [--csv FILE]: plays a new game to its end. See docs/balance.md.

#include "engine/core/Strings.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "play/autoplay/Census.h"
#include "play/autoplay/Figures.h"
#include "support/Home.h"

#include <fmt/format.h>

#include <limits>
#include <span>

namespace autoplay {
namespace {

using namespace game;

// Of game time without a win. Past this the player is stuck, or the game is.
constexpr double GiveUpSeconds = 90 * 60;

// Up to the last level, each new hero and monster brings templates and pools of its own. Whether all else levels off
// shows only when nothing is new any more, so the last level is played this many times again.
constexpr std::size_t Encores = 24;

struct Options {
    std::uint64_t seed = 1;
    int untilLevel = std::numeric_limits<int>::max();
    std::string group = "A";
    std::string csvPath;
};

Options ReadOptions(std::span<char*> words)
{
    Options options;
    for (std::size_t at = 0; at < words.size(); at += 2) {
        const std::string_view name = words[at];
        const std::string value = at + 1 < words.size() ? words[at + 1] : "";
        const int number = TryParse<int>(value).value_or(-1);
        if (name == "--seed" && number >= 0)
            options.seed = static_cast<std::uint64_t>(number);
        else if (name == "--until-level" && number > 0)
            options.untilLevel = number;
        else if (name == "--group" && (value == "A" || value == "B" || value == "C"))
            options.group = value;
        else if (name == "--csv" && !value.empty())
            options.csvPath = value;
        else
            throw Error("usage: autoplay --seed N [--until-level L] [--group A|B|C] [--csv FILE]");
    }
    return options;
}

class Sitting {
public:
    explicit Sitting(const Options& chosen)
        : options(chosen), game(support::Save::NewPlayer().Group(chosen.group), {.seed = chosen.seed})
    {
    }

    // True if nothing went wrong.
    bool PlayAndReport()
    {
        const int lastLevel = std::min(options.untilLevel, GameConstant::MaxGameLevel);
        Attempt([&] { PlayUntilWon(lastLevel); });
        const std::vector<Result> results = player.Results();
        const Figures figures(results);
        if (figures.level == GameConstant::MaxGameLevel)
            Attempt([this] { PlayEncores(); });

        if (options.group != "B")
            Complain(figures.MissedAims());
        if (LocalData::GetTaskProgressCountByType(TaskType::观看x次广告) > 0)
            Complain({"A video was watched."});
        Complain(game.log.TakeAllErrors());
        if (!options.csvPath.empty())
            WriteCsv(results, options.csvPath);

        fmt::print("first/middle/last battle: {}\nencores: {}\n", wholeGame.Summary(), encores.Summary());
        fmt::print("seed {}, group {}: {}; {} faults\n", options.seed, options.group, figures.Summary(), faults);
        return faults == 0;
    }

private:
    void PlayUntilWon(int lastLevel)
    {
        for (int won = 0; won < lastLevel; wholeGame.Take()) {
            if (const Result result = PlayBattle(); result.isWon) {
                won = result.level;
                lastWinTime = result.time;
            }
        }
    }

    void PlayEncores()
    {
        for (std::size_t played = 0; played < Encores; ++played) {
            lastWinTime = PlayBattle().time;
            encores.Take();
        }
        Complain(wholeGame.Growth(false));
        Complain(encores.Growth(true));
    }

    // From home, through all that is to be done there and one battle, until the player is home again.
    Result PlayBattle()
    {
        const std::size_t played = player.Results().size();
        while (player.Results().size() == played || !Player::IsAtHome()) {
            player.TakeTurn();
            if (Now() > lastWinTime + GiveUpSeconds)
                throw Error("No win for {} minutes.", GiveUpSeconds / 60);
        }
        return player.Results().back();
    }

    void Attempt(const std::function<void()>& play)
    {
        try {
            play();
        } catch (const Error& error) {
            Complain({fmt::format("At minute {:.1f}, level {}, {}: {}", Now() / 60, GameManager::Instance().level,
                                  NameOf(GameManager::Instance().state), error.what())});
        }
    }

    void Complain(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            fmt::print("FAULT: {}\n", line);
        faults += lines.size();
    }

    Options options;
    support::GameAtHome game;
    Hand hand{game};
    Player player{hand};
    Census wholeGame;
    Census encores;
    double lastWinTime = 0;
    std::size_t faults = 0;
};

}
}

int main(int count, char** arguments)
try {
    autoplay::Sitting sitting(autoplay::ReadOptions(std::span(arguments, count).subspan(1)));
    return sitting.PlayAndReport() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
