#pragma once

#include "game/data/GameEnums.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace support {

// A saved game to start from: `TestGame game{{.firstSave = Save{}.Level(7).Hero(6).Diamonds(0)}}`.
// Unless told otherwise it is that of a player in group A who has finished the tutorial and been asked for a rating.
class Save {
public:
    Save();

    // One who has seen nothing yet, but is in group A all the same.
    static Save NewPlayer();

    Save& Level(int level) { return Set("GameLevel", level); }
    Save& Hero(int level) { return Set("MergeLevel", level); }
    Save& Coins(std::string digits) { return Set("CoinCount", std::move(digits)); }
    Save& Diamonds(int count) { return Set("DiamondCount", count); }
    Save& Group(std::string letter) { return Set("ABTestGroup", std::move(letter)); }
    Save& Props(game::PropType type, int count);

    // The levels of the first slots. The others are empty.
    Save& Board(std::vector<int> levels);

    Save& Set(const std::string& key, std::variant<int, std::string> value);

    // Writes it into the running engine's preferences.
    void operator()() const;

private:
    std::map<std::string, std::variant<int, std::string>> values;
};

}
