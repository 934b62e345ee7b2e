#pragma once

namespace device {

// Keeps a record of how the program died.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetDebugOutput(bool isOn) = 0;
    virtual void EnableExceptionHandler() = 0;
    virtual bool IsInitialized() const = 0;
};

}
