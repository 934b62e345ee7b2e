/*
 * Collects the error lines of the engine's log, lets a test claim those it expects, and reports
 * the rest as failures when it is destroyed.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <utility>

namespace support {

// The listener is the last member, so it is destroyed before the list and the mutex that it uses.
LogWatch::LogWatch()
    : listener([this](engine::LogLevel level, std::string_view line) {
          const std::lock_guard lock(mutex);
          if (level == engine::LogLevel::Error)
              errors.emplace_back(line);
      })
{
}

LogWatch::~LogWatch()
{
    for (const std::string& error : TakeAllErrors())
        ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogWatch::TakeErrors(std::string_view text)
{
    const std::lock_guard lock(mutex);
    return static_cast<int>(
        std::erase_if(errors, [text](const std::string& error) { return error.find(text) != std::string::npos; }));
}

std::vector<std::string> LogWatch::TakeAllErrors()
{
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

}
