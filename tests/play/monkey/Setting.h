#pragma once

#include "support/TestGame.h"

namespace monkey {

// What a seed starts from. Any six seeds in a row are a new, a middle and a late save in each of the two run modes.
support::GameOptions SettingOf(std::uint64_t seed);

std::string Describe(const support::GameOptions& setting);

}
