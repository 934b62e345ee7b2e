/*
 * Splits and lowers text, and throws the Error with which a failed Parse ends.
 */
#include "engine/core/Strings.h"

#include "engine/core/Error.h"

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Each round drops a piece and its separator, so whatever follows the last separator is the
    // final piece: "a,,b" gives "a", "" and "b".
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

void ThrowNotANumber(std::string_view text)
{
    throw Error("\"{}\" is not a number of the expected kind.", text);
}

}
