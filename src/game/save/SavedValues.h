#pragma once

#include "engine/data/BigInt.h"

#include <limits>
#include <vector>

// Reading the preferences without trusting them. Each of these mends a damaged value where it lies, and logs the old.
namespace game::saved {

// Far beyond any play, and far enough from the end of 32 bits that adding to a count cannot overflow.
inline constexpr int MaxCount = 2'000'000'000;

int ReadInt(std::string_view key, int fallback, int min = 0, int max = MaxCount);
engine::BigInt ReadAmount(std::string_view key, int fallback);
std::string ReadTimeStamp(std::string_view key);

// Numbers joined by ",".
std::string JoinNumbers(const std::vector<int>& numbers);
std::vector<int> ReadLevelList(std::string_view key);
std::vector<int> ReadBoard(std::string_view key);

void Replace(std::string_view key, std::string_view damaged, std::string_view mended);

}
