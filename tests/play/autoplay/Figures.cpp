/*
 * Turns the list of battles into a few figures of pace, judges them against aims, and writes the
 * battles out as CSV. The constructor walks the results once and needs them in order of play,
 * since each gap is measured from the win before. MissedAims and Summary then only read what it
 * gathered.
 */
#include "play/autoplay/Figures.h"

#include "game/data/GameConstant.h"

#include <fmt/format.h>

#include <fstream>

namespace autoplay {

Figures::Figures(const std::vector<Result>& results)
{
    for (const Result& result : results) {
        // Counted before losses are skipped, so props spent in lost battles are included.
        propsUsed += result.propsUsed;
        if (!result.isWon) {
            ++losses;
            continue;
        }
        // Must come before minutes is overwritten, which still holds the previous win. Wins at 600
        // and 2700 seconds give gaps of 10 and 35 minutes; the first is counted from the start.
        longestGap = std::max(longestGap, result.time / 60 - minutes);
        minutes = result.time / 60;
        level = result.level;
        hero = result.hero;
        if (level == 5)
            fifthLevelMinutes = minutes;
        // Overwritten by later wins until the half hour is past, so the last one in time stays.
        if (minutes <= 30)
            levelAtHalfAnHour = level;
    }
}

std::vector<std::string> Figures::MissedAims() const
{
    std::vector<std::string> missed;
    const auto aim = [&missed](bool isMet, const char* complaint) {
        if (!isMet)
            missed.emplace_back(complaint);
    };
    // A fifth level that was not won leaves 0 here and so passes.
    aim(fifthLevelMinutes <= 12, "Level 5 took more than 12 minutes.");
    aim(longestGap <= 30, "More than 30 minutes passed between two wins.");
    // These aims concern a finished game, so they wait until the last level is won. The length may
    // be from 180 to 360 minutes, both included.
    if (level == game::GameConstant::MaxGameLevel) {
        aim(minutes >= 3 * 60 && minutes <= 6 * 60, "The game did not last 3 to 6 hours.");
        aim(hero == game::GameConstant::MaxMergeLevel, "The last level was won without the last hero.");
        aim(losses > 0, "No battle was ever lost.");
    }
    return missed;
}

std::string Figures::Summary() const
{
    return fmt::format("level {} with hero {} in {:.1f} min; level 5 at {:.1f} min; level {} at 30 min; "
                       "longest gap {:.1f} min; {} losses; {} props",
                       level, hero, minutes, fifthLevelMinutes, levelAtHalfAnHour, longestGap, losses, propsUsed);
}

void WriteCsv(const std::vector<Result>& results, const std::string& path)
{
    std::ofstream file(path);
    file << "minute,level,hero,result,seconds,health,props\n";
    for (const Result& result : results)
        file << fmt::format("{:.1f},{},{},{},{:.0f},{:.2f},{}\n", result.time / 60, result.level, result.hero,
                            result.isWon ? "won" : "lost", result.seconds, result.healthLeft, result.propsUsed);
    // Output is buffered, so a full disk may show only on flushing, and the destructor would
    // swallow it. A file that could not be opened fails here as well.
    if (!file.flush())
        throw engine::Error("{} cannot be written.", path);
}

}
