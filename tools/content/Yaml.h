#pragma once

#include "engine/data/Data.h"

namespace content {

// A `~` is nothing with this for its text, and so differs from a value that was merely left out.
inline constexpr std::string_view Removal = "~";

// Refuses bad syntax and a key that stands twice in one map. `file` is what the data will say it came from.
engine::Data ParseYaml(const std::string& text, const std::string& file);

}
