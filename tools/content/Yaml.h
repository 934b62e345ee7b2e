#pragma once

#include "engine/data/Data.h"

namespace content {

// Refuses bad syntax and a key that stands twice in one map. `file` is what the data will say it came from.
engine::Data ParseYaml(const std::string& text, const std::string& file);

}
