/*
 * Reads preferences and repairs what breaks the rules for their kind. A reader fetches the stored
 * value, works out a valid one, and if the stored one will not do, logs both and writes the valid
 * one back, so the next read finds nothing to mend. For the two lists, the test is whether
 * JoinNumbers turns the parsed numbers back into exactly the stored text.
 */
#include "game/save/SavedValues.h"

#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "game/Prelude.h"
#include "game/data/GameConstant.h"

namespace game::saved {
namespace {

void LogDamage(std::string_view key, std::string_view damaged, std::string_view mended)
{
    Log::Error(R"(The saved value "{}" was damaged: "{}" is now "{}".)", key, damaged, mended);
}

}

void Replace(std::string_view key, std::string_view damaged, std::string_view mended)
{
    LogDamage(key, damaged, mended);
    Prefs::SetString(key, mended);
}

int ReadInt(std::string_view key, int fallback, int min, int max)
{
    const int stored = Prefs::GetInt(key, fallback);
    // With the default bounds a stored -3 becomes 0. Should the bounds ever cross, min wins, where
    // std::clamp would be undefined.
    const int valid = std::max(min, std::min(stored, max));
    if (valid != stored) {
        LogDamage(key, std::to_string(stored), std::to_string(valid));
        Prefs::SetInt(key, valid);
    }
    return valid;
}

BigInt ReadAmount(std::string_view key, int fallback)
{
    const std::string text = Prefs::GetString(key, std::to_string(fallback));
    const std::optional<BigInt> stored = TryParseBigInt(text);
    if (stored && *stored >= 0)
        return *stored;

    // A readable but negative amount becomes 0, and only unreadable text takes the fallback: with
    // a fallback of 100, "-50" turns into 0 and "abc" into 100.
    const int valid = stored ? 0 : fallback;
    Replace(key, text, std::to_string(valid));
    return valid;
}

std::string ReadTimeStamp(std::string_view key)
{
    std::string text = Prefs::GetString(key, "0");
    // The -1 lets one test catch both unreadable and negative text. A valid stamp is returned as
    // it was stored.
    if (TryParse<std::int64_t>(text).value_or(-1) >= 0)
        return text;

    Replace(key, text, "0");
    return "0";
}

std::string JoinNumbers(const std::vector<int>& numbers)
{
    std::string text;
    // The comma goes in front of each number but the first: 3 and 5 give "3,5", and an empty list
    // gives an empty text.
    for (const int number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

std::vector<int> ReadLevelList(std::string_view key)
{
    const std::string text = Prefs::GetString(key);
    std::vector<int> levels;
    // An unreadable piece is dropped and the later ones move up: "2,x,5" becomes "2,5". ReadBoard
    // cannot do this, because there the position is the slot.
    for (const std::string& piece : Split(text, ','))
        if (const auto level = TryParse<int>(piece))
            levels.push_back(*level);

    if (const std::string mended = JoinNumbers(levels); mended != text)
        Replace(key, text, mended);
    return levels;
}

// Every token that can still be read keeps its slot. Only a board with nothing readable is a new player's again.
std::vector<int> ReadBoard(std::string_view key)
{
    const std::string text = Prefs::GetString(key, GameConstant::DefaultStageData);
    std::vector<std::string> pieces = Split(text, ',');
    // This must run before the resize. A board of zeros is readable, so a player who has emptied
    // the board does not get the default one.
    if (std::ranges::none_of(pieces, [](const std::string& piece) { return TryParse<int>(piece).has_value(); }))
        pieces = Split(GameConstant::DefaultStageData, ',');
    // A short board is padded with empty pieces, which read as level 0 below; a long one is cut
    // off.
    pieces.resize(GameConstant::SlotCount);

    std::vector<int> levels;
    levels.reserve(pieces.size());
    // Bad pieces are mended in place: "3,x,-2" starts the board with 3, 0, 0.
    for (const std::string& piece : pieces)
        levels.push_back(std::clamp(TryParse<int>(piece).value_or(0), 0, GameConstant::MaxMergeLevel));

    if (const std::string mended = JoinNumbers(levels); mended != text)
        Replace(key, text, mended);
    return levels;
}

}
