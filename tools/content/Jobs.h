#pragma once

#include "content/Files.h"

#include <functional>

namespace content {

// Calls the job with every index below the count, on all cores. The job must not throw.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

// Runs a program in the folder, with no shell in between, and gives all that it printed. Throws that if it fails.
std::string RunProgram(const Path& folder, std::vector<std::string> arguments);

}
