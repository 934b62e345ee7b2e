#pragma once

#include "engine/data/BigInt.h"

#include <array>
#include <string>
#include <string_view>

namespace framework {

// Coin amounts as the player reads them.
class NumberUtils {
public:
    // The unit at index i stands for 1000 to the power i.
    static constexpr std::array<std::string_view, 31> currencyUnit{
        "",   "k",  "m",  "b",  "t",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
        "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};

    // "999", "1.0k", "123.5aa". Past the last unit a power of ten takes its place: "1.0e93".
    static std::string BigIntegerToShowString(const engine::BigInt& amount);

    // Reads all that the above writes, in either case. Any other text is an Error.
    static engine::BigInt ShowStringToBigInteger(std::string_view text);

    // The factor counts to seven decimals, rounded up; the product is rounded toward zero.
    static engine::BigInt BigIntegerMultiplyFloat(const engine::BigInt& amount, float factor);

    // "2:5" for 125.
    static std::string GetMinuteBySecond(int seconds);

    // All that an amount, a count ("x3"), a rate ("1.2k/s") or a time is written with, for the screens that show
    // numbers to name their letters ahead: digits, signs, and the units' letters.
    static constexpr std::string_view Characters = "0123456789.+-:/abcdefghijklmnopqrstuvwxyz";
};

}
