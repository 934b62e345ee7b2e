#pragma once

#include <string_view>

namespace content {

// The time of a MIDI file's last bar line, by the metre that it starts in.
double SecondsToLastBarLine(std::string_view midi);

}
