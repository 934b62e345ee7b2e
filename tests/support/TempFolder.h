/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it, with all it
 * holds, when the object ends.
 */
#pragma once

#include "engine/core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the real name over the X's in `path` itself.
        if (!mkdtemp(path.data()))
            throw engine::Error("Cannot make the folder {}.", path);
    }

    ~TempFolder()
    {
        // With an error code remove_all does not report a failure by throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path = (std::filesystem::temp_directory_path() / "shutterguard-XXXXXX").string();
};

}
