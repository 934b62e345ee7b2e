#pragma once

#include "device/CrashReporter.h"

#include <string>
#include <string_view>

namespace device {

// Leaves the fatal signal or the uncaught error, and a backtrace, in a file of the data folder. The program then dies
// as it would have. The handlers belong to the whole process, so only one of these may own it at a time.
class CrashFile final : public CrashReporter {
public:
    static constexpr std::string_view FileName = "crash.txt";

    // A program that only hosts the game, as a test does, keeps its own handlers.
    CrashFile(std::string_view dataDirectory, bool ownsTheProcess);
    ~CrashFile() override;
    CrashFile(const CrashFile&) = delete;
    CrashFile& operator=(const CrashFile&) = delete;

    void SetDebugOutput(bool isOn) override { logs = isOn; }
    void EnableExceptionHandler() override;
    bool IsInitialized() const override { return isInitialized; }

private:
    std::string path;
    bool ownsProcess;
    bool logs = false;
    bool isInitialized = false;
};

}
