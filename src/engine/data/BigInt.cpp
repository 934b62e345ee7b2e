/*
 * Converts big integers from and to decimal text, and computes powers directly in GMP.
 */
#include "engine/data/BigInt.h"

#include "engine/core/Strings.h"

namespace engine {

std::optional<BigInt> TryParseBigInt(std::string_view text)
{
    // The digits are checked here because GMP's own parser would skip white space, and its
    // constructor throws on bad text. A lone "-" leaves no digits and is refused.
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return BigInt(std::string(text), 10);
}

BigInt ParseBigInt(std::string_view text)
{
    if (auto value = TryParseBigInt(text))
        return std::move(*value);
    ThrowNotANumber(text);
}

std::string ToString(const BigInt& value)
{
    return value.get_str(10);
}

BigInt Power(unsigned long base, unsigned long exponent)
{
    BigInt result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

}
