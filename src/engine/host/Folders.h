#pragma once

#include <string>

namespace engine {

// Beside the program, or where an installation keeps it. A FatalError that names both places when it is in neither.
std::string FindContentDirectory(const std::string& programName);

// The folder of the player's progress, made if need be, and held against a second copy of the game.
class DataFolder {
public:
    explicit DataFolder(const std::string& programName);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
    int descriptor = -1;
};

}
