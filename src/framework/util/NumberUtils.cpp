/*
 * Turns big amounts into short texts with a unit and back, multiplies them by a float and formats
 * seconds. Writing and reading share the unit table, in which an index counts groups of three
 * digits; past its end both use "e" and a power of ten.
 */
#include "framework/util/NumberUtils.h"

#include "engine/core/Strings.h"
#include "framework/Prelude.h"

#include <cstdint>

namespace framework {
namespace {

constexpr int FactorScale = 10'000'000;
constexpr std::size_t DigitsPerUnit = 3;

std::string UnitText(std::size_t index)
{
    if (index < NumberUtils::currencyUnit.size())
        return std::string(NumberUtils::currencyUnit[index]);
    return fmt::format("e{}", index * DigitsPerUnit);
}

// Rounds toward zero, however large the value.
BigInt Truncate(float value)
{
    if (!std::isfinite(value))
        throw Error("An amount cannot be scaled by {}.", value);
    return {static_cast<double>(value)};
}

// Single precision on purpose: "16.3k" has always paid 16299.
BigInt ScaleByPowerOfTen(std::string_view number, std::size_t exponent)
{
    // Scaling by 1000 before truncating keeps three decimals, and the division comes last so that
    // they count: "1.5k" gives 1500 * 1000 / 1000 = 1500.
    return Truncate(Parse<float>(number) * 1000) * Power(10, exponent) / 1000;
}

}

std::string NumberUtils::BigIntegerToShowString(const BigInt& amount)
{
    if (amount < 0)
        return "-" + BigIntegerToShowString(-amount);

    std::string digits = ToString(amount);
    if (digits.size() <= DigitsPerUnit)
        return digits;

    // Keeps the leading group and the three digits after it. For 1234567 the unit is 2 and "1234"
    // remains; (1234 + 50) / 100 is 12 tenths, which gives "1.2m".
    const std::size_t unit = (digits.size() - 1) / DigitsPerUnit;
    digits.resize(digits.size() - (unit - 1) * DigitsPerUnit);
    const int tenths = (Parse<int>(digits) + 50) / 100;
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, UnitText(unit));
}

BigInt NumberUtils::ShowStringToBigInteger(std::string_view text)
{
    const std::string lowered = ToLower(text);
    const std::string_view shown = lowered;

    // From the back, so that "ak" is met before "k".
    for (std::size_t unit = currencyUnit.size() - 1; unit > 0; --unit)
        if (shown.ends_with(currencyUnit[unit]))
            return ScaleByPowerOfTen(shown.substr(0, shown.size() - currencyUnit[unit].size()), unit * DigitsPerUnit);

    // Comes after the units, because some of them, such as "ae", contain an "e" themselves.
    if (const std::size_t mark = shown.find('e'); mark != std::string_view::npos)
        return ScaleByPowerOfTen(shown.substr(0, mark), Parse<std::uint16_t>(shown.substr(mark + 1)));
    return ParseBigInt(shown);
}

BigInt NumberUtils::BigIntegerMultiplyFloat(const BigInt& amount, float factor)
{
    // Dividing last keeps the fraction in whole numbers: 7 times 1.5 is 7 * 15000000 / 10000000,
    // which is 10.
    return amount * Truncate(std::ceil(factor * FactorScale)) / FactorScale;
}

std::string NumberUtils::GetMinuteBySecond(int seconds)
{
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

}
