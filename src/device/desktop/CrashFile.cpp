/*
 * Writes the cause of a fatal signal or an uncaught error to a file, then hands over to the
 * handlers that were there before. Install saves those in the one static trap and puts OnSignal
 * and OnTerminate in their place; both go through Report, which works for the first caller only.
 * Uninstall puts the saved handlers back.
 */
#include "device/desktop/CrashFile.h"

#include "device/Prelude.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <exception>

namespace device {
namespace {

struct FatalSignal {
    int number;
    std::string_view name;
    struct sigaction previous {};
};

// A signal handler takes no argument of ours and may not allocate, so all it needs lies ready here.
struct Trap {
    std::array<FatalSignal, 5> signals{
        {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"}}};
    std::terminate_handler previousTerminate = nullptr;
    const char* path = nullptr;
    std::atomic_flag hasReported;
};

constinit Trap trap;

// An overflowing stack has no room for the handler.
constinit std::array<char, std::size_t{64} * 1024> spareStack{};

// Only the first cause is kept: an uncaught error goes on to abort.
void Report(std::string_view kind, std::string_view cause)
{
    if (trap.hasReported.test_and_set())
        return;
    // Truncating drops the record of an earlier crash. A signal handler may call open, write and
    // close, but may not use streams.
    const int file = open(trap.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0)
        return;

    for (const std::string_view text : {kind, cause, std::string_view("\nBacktrace:\n")})
        if (write(file, text.data(), text.size()) < 0)
            break;
    std::array<void*, 64> frames{};
    // This call writes straight to the file, whereas backtrace_symbols would allocate.
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
}

void OnSignal(int number)
{
    for (const FatalSignal& fatal : trap.signals) {
        if (fatal.number == number) {
            Report("Signal: ", fatal.name);
            sigaction(number, &fatal.previous, nullptr);
        }
    }
    // The signal is blocked while its handler runs, so this one waits for the return and then
    // meets the action restored above.
    std::raise(number);
}

[[noreturn]] void OnTerminate()
{
    try {
        // Without a current exception nothing is written here, and an abort that follows is
        // recorded as SIGABRT.
        if (const std::exception_ptr error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        Report("Error: ", error.what());
    } catch (...) {
        Report("Error: ", "of an unknown type");
    }
    trap.previousTerminate();
    std::abort();
}

void Install(const char* path)
{
    // The first backtrace loads a library, which a handler must not do.
    void* frame = nullptr;
    backtrace(&frame, 1);

    const stack_t stack{.ss_sp = spareStack.data(), .ss_size = spareStack.size()};
    sigaltstack(&stack, nullptr);

    // Set before the handlers are in place, since Report reads it. It points into the CrashFile,
    // whose destructor removes the handlers before the string goes.
    trap.path = path;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : trap.signals)
        sigaction(fatal.number, &action, &fatal.previous);
    trap.previousTerminate = std::set_terminate(OnTerminate);
}

void Uninstall()
{
    for (const FatalSignal& fatal : trap.signals)
        sigaction(fatal.number, &fatal.previous, nullptr);
    std::set_terminate(trap.previousTerminate);
}

}

CrashFile::CrashFile(std::string_view dataDirectory, bool ownsTheProcess)
    : path(fmt::format("{}/{}", dataDirectory, FileName)), ownsProcess(ownsTheProcess)
{
}

CrashFile::~CrashFile()
{
    if (isInitialized && ownsProcess)
        Uninstall();
}

void CrashFile::EnableExceptionHandler()
{
    // A second Install would save OnSignal as its own predecessor, and the raised signal would
    // keep coming back to it.
    if (std::exchange(isInitialized, true) || !ownsProcess)
        return;
    Install(path.c_str());
    if (logs)
        Log::Info("A crash will be recorded in {}.", path);
}

}
