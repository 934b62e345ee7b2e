#include "engine/host/Folders.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path DataHome()
{
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
        return home;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    throw FatalError("There is nowhere to save progress: neither XDG_DATA_HOME nor HOME is set.");
}

}

// An installation keeps its content below share/games/, as Debian's games do, and away from the player's progress in
// share/: deleting that folder to start afresh leaves the installed game whole.
std::string FindContentDirectory(const std::string& programName)
{
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path besideProgram = bin / "content";
    const fs::path installed = bin.parent_path() / "share" / "games" / programName / "content";
    for (const fs::path& folder : {besideProgram, installed})
        if (fs::is_directory(folder))
            return folder;
    throw FatalError("The game's content is missing: it is in neither {} nor {}.", besideProgram.string(),
                     installed.string());
}

// The lock is on the folder itself, and the system lifts it however the process ends.
DataFolder::DataFolder(const std::string& programName) : path(DataHome() / programName)
{
    std::error_code problem;
    fs::create_directories(path, problem);
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return; // The game can still be played. The preferences say that they cannot be saved, and keep trying.

    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FatalError("The game is already running on the progress in {}.", path);
    }
}

DataFolder::~DataFolder()
{
    close(descriptor);
}

}
