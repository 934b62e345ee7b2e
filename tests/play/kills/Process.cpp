/*
 * Spawns a program and reaps it once: whichever waitpid catches its end stores the status, and
 * later calls answer from that.
 */
#include "play/kills/Process.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace kills {

Process::Process(std::vector<std::string> command, const std::string& outputPath)
{
    // One more than the words, as a null pointer must end the list.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int problem = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (problem != 0)
        throw engine::Error("{} cannot be started.", command[0]);
}

Process::~Process()
{
    End(SIGTERM);
}

bool Process::IsRunning()
{
    if (int result = 0; !status && waitpid(id, &result, WNOHANG) == id)
        status = result;
    return !status;
}

int Process::Wait()
{
    // The -1 stays if waitpid fails, so that Wait still returns.
    if (!status)
        waitpid(id, &status.emplace(-1), 0);
    return *status;
}

int Process::End(int signal)
{
    // Only a child not yet reaped is signalled, since its id may afterwards belong to another
    // process.
    if (IsRunning())
        kill(id, signal);
    return Wait();
}

}
