#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An integer of any size. Its operators give expression templates: name the type of a result, never `auto`.
using BigInt = mpz_class;

// Decimal digits with an optional minus sign, and nothing else.
std::optional<BigInt> TryParseBigInt(std::string_view text);
BigInt ParseBigInt(std::string_view text);

std::string ToString(const BigInt& value);
BigInt Power(unsigned long base, unsigned long exponent);

}
