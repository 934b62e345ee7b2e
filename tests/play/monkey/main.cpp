#include "engine/core/Strings.h"
#include "game/save/LocalData.h"
#include "play/monkey/Monkey.h"
#include "play/monkey/Setting.h"
#include "support/Level.h"
#include "support/WayThrough.h"

#include <fmt/format.h>

namespace monkey {
namespace {

using engine::Error;
using game::LocalData;

constexpr std::string_view Usage = "usage: monkey --seed N --minutes M [--picture PNG]\n"
                                   "Plays at random for M minutes of game time. PNG shows how a failed run ended.";

// A restart would hide that the game is stuck, so the way home is tried often, and not only at the end.
constexpr double SecondsBetweenTrials = 180;
constexpr int MostAttempts = 4;
constexpr int PropsOfEachKind = 10;

struct Request {
    std::uint64_t seed = 1;
    double minutes = 1;
    std::string picture;
};

Request ReadRequest(std::span<char*> arguments)
{
    Request request;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string_view option = index + 1 < arguments.size() ? arguments[index] : "";
        if (option == "--seed")
            request.seed = engine::Parse<std::uint64_t>(arguments[index + 1]);
        else if (option == "--minutes")
            request.minutes = engine::Parse<double>(arguments[index + 1]);
        else if (option == "--picture")
            request.picture = arguments[index + 1];
        else
            throw Error(std::string(Usage));
    }
    return request;
}

// The time that the trials take does not count.
void Rampage(WatchedGame& game, Monkey& monkey, double seconds)
{
    while (seconds > 0) {
        const double end = game.SecondsPlayed() + std::min(seconds, SecondsBetweenTrials);
        while (game.SecondsPlayed() < end)
            monkey.Move();
        monkey.LetGo();
        support::PlayUntilHome(game);
        seconds -= SecondsBetweenTrials;
    }
}

// A monkey sells heroes and skips levels, and may be left far too weak. That is no fault of the game, so a defeat earns
// him the best hero and a stock of props. Nothing else is touched, and the game is not restarted.
int AttemptsToWin(WatchedGame& game)
{
    for (int attempt = 1; attempt <= MostAttempts; ++attempt) {
        if (support::PlayLevel(game))
            return attempt;

        LocalData::SetMergeLevel(game::GameConstant::MaxMergeLevel);
        support::Flow().ChangeHomePlayer();
        for (int prop = 1; prop <= 4; ++prop)
            LocalData::AddPropCount(static_cast<game::PropType>(prop), PropsOfEachKind);
    }
    throw Error("Level {} cannot be won, even by the best hero.", support::Flow().level);
}

bool Play(const Request& request)
{
    WatchedGame game(SettingOf(request.seed));
    Monkey monkey(game, ~request.seed);

    std::string outcome;
    bool isSound = false;
    try {
        Rampage(game, monkey, request.minutes * 60);
        const int level = support::Flow().level;
        const int attempts = AttemptsToWin(game);
        outcome = fmt::format("then won level {} {}", level, attempts == 1 ? "unaided" : "with the best hero");
        isSound = true;
    } catch (const Error& error) {
        fmt::print("{}\n", error.what());
        outcome = "FAILED";
        if (!request.picture.empty())
            game.Screenshot(request.picture);
    }

    fmt::print("{}: {} moves, {} controls, {} restarts, {:.0f} s in all, {}; reached {}\n", Describe(game.options),
               monkey.Moves(), monkey.ControlsTried(), monkey.Restarts(), game.SecondsPlayed(), outcome,
               fmt::join(game.Reached(), " "));
    return isSound;
}

}
}

int main(int count, char** arguments)
{
    try {
        return monkey::Play(monkey::ReadRequest({arguments + 1, arguments + count})) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
