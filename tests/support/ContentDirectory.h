#pragma once

#include <string>

namespace support {

// Where the build leaves the compiled content: beside this program.
std::string ContentDirectory();

}
