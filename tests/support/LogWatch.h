#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace support {

// Keeps the log's errors, and fails the test for each one that is still unclaimed at the end.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // Claims the errors that contain the text, and says how many there were.
    int TakeErrors(std::string_view text);

    std::vector<std::string> TakeAllErrors();

private:
    std::mutex mutex;
    std::vector<std::string> errors;
    engine::Log::Listener listener;
};

}
