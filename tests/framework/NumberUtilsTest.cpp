/*
 * Checks how big amounts are turned into short texts and read back, and how they are multiplied by
 * floats. Reading a text back need not give the original amount, but it must give one that shows
 * the same text.
 */
#include "framework/util/NumberUtils.h"

#include "framework/Prelude.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(NumberUtils, ShowsAmountsToOneDecimalOfTheirUnit)
{
    // The unit is chosen before rounding, so 999950 becomes 1000.0k and not 1.0m. Halves round
    // away from zero: 1250 gives 1.3k and -1250 gives -1.3k. Letter pairs run from aa at 10^15 to
    // az at 10^90, and from 10^93 an exponent takes over.
    const std::pair<BigInt, const char*> cases[] = {{0, "0"},
                                                    {999, "999"},
                                                    {1000, "1.0k"},
                                                    {1249, "1.2k"},
                                                    {1250, "1.3k"},
                                                    {9999, "10.0k"},
                                                    {123456, "123.5k"},
                                                    {999950, "1000.0k"},
                                                    {1000000, "1.0m"},
                                                    {Power(10, 15), "1.0aa"},
                                                    {Power(10, 92), "100.0az"},
                                                    {Power(10, 93), "1.0e93"},
                                                    {-999, "-999"},
                                                    {-1250, "-1.3k"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(NumberUtils::BigIntegerToShowString(amount), text);
}

TEST(NumberUtils, ReadsTextsBack)
{
    // The float nearest 16.3 falls just short of it, so a thousand times it is cut to 16299, and
    // 16.3m is that times another thousand. The e in ae belongs to the unit and starts no
    // exponent: 15 + 4 * 3 = 27.
    const std::pair<const char*, BigInt> cases[] = {
        {"999", 999},        {"010", 10},      {"1.2K", 1200},           {"16.3k", 16299},
        {"16.3m", 16299000}, {"-1.3k", -1300}, {"1.0ak", Power(10, 45)}, {"1.0ae", Power(10, 27)}};
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(NumberUtils::ShowStringToBigInteger(text), amount) << text;
    // A fraction needs a unit, and 3e38 fits a float but a thousand times it does not.
    for (const char* text : {"", "k", "1.5", "x.0k", "1.0ba", "1.0e", "infk", "3e38k"})
        EXPECT_THROW(NumberUtils::ShowStringToBigInteger(text), Error) << text;
}

TEST(NumberUtils, ARewardOfAnySizePaysWhatItShows)
{
    for (BigInt amount = 1; amount < Power(10, 130); amount = amount * 7 + 3) {
        const std::string text = NumberUtils::BigIntegerToShowString(amount);
        // Compares texts, not amounts: 16300 shows 16.3k, which reads as 16299 and shows 16.3k
        // again.
        EXPECT_EQ(NumberUtils::BigIntegerToShowString(NumberUtils::ShowStringToBigInteger(text)), text);
    }
}

TEST(NumberUtils, MultipliesByFactorsOfAnySize)
{
    // The float nearest 0.001 is slightly larger, so an exact power of ten means that its excess
    // is dropped.
    EXPECT_EQ(NumberUtils::BigIntegerMultiplyFloat(Power(10, 30), 0.001f), Power(10, 27));
    // The product 3.5 is cut down, not rounded.
    EXPECT_EQ(NumberUtils::BigIntegerMultiplyFloat(7, 0.5f), 3);
    EXPECT_EQ(NumberUtils::BigIntegerMultiplyFloat(10, 256), 2560);
    EXPECT_THROW(NumberUtils::BigIntegerMultiplyFloat(10, NAN), Error);
}

}
}
