#include "device/desktop/CrashFile.h"
#include "device/desktop/EventJournal.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>

namespace {

using namespace device;

std::string Contents(const support::TempFolder& folder, std::string_view name)
{
    std::ostringstream text;
    // A file that does not exist reads as an empty string.
    text << std::ifstream(std::filesystem::path(folder.Path()) / name).rdbuf();
    return text.str();
}

TEST(EventJournal, AFullFileIsSetAsideWithoutLosingALineAcrossRuns)
{
    const support::TempFolder folder;
    const std::string values = '"' + std::string(1000, 'x') + '"';
    // Each run opens the same folder anew, so the journal must carry on from what the last one
    // left.
    for (int run = 0; run < 3; ++run) {
        EventJournal journal(folder.Path());
        for (int line = 0; line < 400; ++line)
            journal.Append("service", "name", values);
    }

    const std::string older = Contents(folder, EventJournal::OlderFileName);
    EXPECT_LE(older.size(), EventJournal::MaxBytes);
    // A line is a little over 1000 bytes, so a file set aside because the next did not fit lacks
    // less than 2000.
    EXPECT_GT(older.size(), EventJournal::MaxBytes - 2000);
    EXPECT_EQ(std::ranges::count(older + Contents(folder, EventJournal::FileName), '\n'), 1200);
}

void Crash(const support::TempFolder& folder, void (*cause)())
{
    // Runs in the death test's child process, and the reporter must still be alive when the cause
    // strikes.
    CrashFile reporter(folder.Path(), true);
    reporter.EnableExceptionHandler();
    cause();
}

void LeaveAnErrorUncaught()
{
    try {
        throw std::runtime_error("out of film");
    } catch (...) {
        // Called inside the handler, where the exception is still current and its message can be
        // read. Left to escape, it would be caught by the test framework instead.
        std::terminate();
    }
}

TEST(CrashFileDeathTest, KeepsTheCauseAndABacktraceAndLetsTheProgramDie)
{
    const support::TempFolder folder;

    EXPECT_DEATH(Crash(folder, [] { std::raise(SIGSEGV); }), "");
    EXPECT_TRUE(Contents(folder, CrashFile::FileName).starts_with("Signal: SIGSEGV\nBacktrace:\n"));
    EXPECT_NE(Contents(folder, CrashFile::FileName).find("device_tests"), std::string::npos);

    EXPECT_DEATH(Crash(folder, LeaveAnErrorUncaught), "");
    // The report now opens with the new cause, so it has replaced the earlier one.
    EXPECT_TRUE(Contents(folder, CrashFile::FileName).starts_with("Error: out of film\nBacktrace:\n"));
}

}
