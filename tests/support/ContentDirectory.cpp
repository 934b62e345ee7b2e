/*
 * Finds the content folder through the link that Linux keeps to the running executable.
 */
#include "support/ContentDirectory.h"

#include <filesystem>

namespace support {

std::string ContentDirectory()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

}
