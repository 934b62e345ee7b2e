#pragma once

#include "play/autoplay/Player.h"

#include <string>

namespace autoplay {

// What a game came to. Times are in minutes, and 0 for what never happened.
struct Figures {
    explicit Figures(const std::vector<Result>& results);

    // A line for each aim of group A's pace that was missed. Only what was played is judged.
    std::vector<std::string> MissedAims() const;
    std::string Summary() const;

    int level = 0; // The highest won.
    int hero = 0;
    int losses = 0;
    int propsUsed = 0;
    int levelAtHalfAnHour = 0;
    double minutes = 0;
    double fifthLevelMinutes = 0;
    double longestGap = 0; // Between two wins.
};

// A row to each battle.
void WriteCsv(const std::vector<Result>& results, const std::string& path);

}
