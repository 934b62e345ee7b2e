#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kills {

// Another program, which does not outlive this object.
class Process {
public:
    // Both its outputs go to the file.
    Process(std::vector<std::string> command, const std::string& outputPath);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool IsRunning();

    // Each gives the status as waitpid does.
    int Wait();
    int End(int signal);

private:
    pid_t id = 0;
    std::optional<int> status;
};

}
