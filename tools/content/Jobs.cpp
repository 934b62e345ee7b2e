/*
 * Spreads numbered jobs over threads, and runs outside programs as child processes. RunProgram
 * spawns the child through Start, waits for it, then reads back the file in the folder that took
 * its output. Runs that overlap in time therefore need folders of their own.
 */
#include "content/Jobs.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace content {
namespace {

constexpr const char* PrintedFile = "printed.txt";

pid_t Start(const Path& folder, std::vector<std::string>& arguments)
{
    // The extra pointer stays null and ends the argument array, as posix_spawnp requires.
    std::vector<char*> pointers(arguments.size() + 1);
    std::ranges::transform(arguments, pointers.begin(), [](std::string& argument) { return argument.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order. The folder must change first, because PrintedFile is a
    // relative name.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, PrintedFile, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    pid_t child = 0;
    const int problem = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (problem != 0)
        throw engine::Error("{} cannot be started: {}", arguments[0], std::generic_category().message(problem));
    return child;
}

}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };

    // With 3 jobs and 8 cores, two threads join the caller. Being declared last, they are joined
    // before next and work go away.
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency()))
        others.emplace_back(work);
    work();
}

std::string RunProgram(const Path& folder, std::vector<std::string> arguments)
{
    const pid_t child = Start(folder, arguments);
    // A wait that fails leaves the -1, which counts as a failed run.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    std::string printed = ReadFile(folder / PrintedFile);
    if (status == 0)
        return printed;
    std::ranges::replace(printed, '\n', ' ');
    throw engine::Error("{} failed: {}", arguments[0], printed);
}

}
