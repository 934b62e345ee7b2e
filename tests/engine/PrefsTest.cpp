/*
 * Writes preferences to real files, ends the process or the engine in various ways and checks what
 * is left. A test usually starts an engine on the fixture's folder, sets values through the static
 * Prefs, then leaves the block or dies by SIGKILL in a forked child. A later engine on the same
 * folder reads back what reached the disk. Changes of limits, user or environment are made in a
 * child as well, and its exit status carries the result to the parent.
 */
#include "engine/prefs/Prefs.h"
#include "engine/host/Folders.h"
#include "engine/prefs/Database.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using support::TestEngine;

std::string BytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class SavedProgress : public testing::Test {
protected:
    TestEngine Start() const { return TestEngine({.dataDirectory = data}); }

    // Runs the steps in another process, whose limits and death are its own.
    static pid_t Fork(const std::function<void()>& steps)
    {
        const pid_t child = fork();
        if (child == 0) {
            steps();
            std::fflush(stdout);
            // A failed expectation in the child is unknown to the parent, so it travels as exit
            // code 1. _exit skips the exit handlers inherited from the parent and flushes no
            // stream, hence the flush before it.
            _exit(HasFailure() ? 1 : 0);
        }
        return child;
    }

    static int StatusOf(pid_t child)
    {
        // Stays -1 if waitpid fails, so a caller that expects 0 accepts only a normal exit with
        // code 0.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    // Leaves the log beside the file, as any crash does.
    void SaveAndDie(std::string_view key, int value) const
    {
        StatusOf(Fork([&] {
            TestEngine game = Start();
            Prefs::SetInt(key, value);
            game.Step();
            raise(SIGKILL);
        }));
    }

    support::TempFolder folder;
    // Characters with a meaning in URIs and one outside ASCII, so opening the database also shows
    // that the path is passed on correctly.
    std::string data = folder / "a name with ?#% 中";
    std::string file = data + "/prefs.db";
};

TEST_F(SavedProgress, WhatWasSetAfterTheLastFrameIsThereAfterARestart)
{
    {
        TestEngine game = Start();
        Prefs::SetInt("gone", 1);
        game.Step();
        // The key was already there in a finished frame, so here the deletion itself has to be
        // saved, and only the shutdown is left to do it.
        Prefs::Delete("gone");
        Prefs::SetInt("int", -7);
        Prefs::SetFloat("float", 2);
        // The quote in the key would break a statement built by pasting text, and the value would
        // come back as 7 if it were stored as a number.
        Prefs::SetString("'; DROP TABLE prefs", "007");
    }
    const TestEngine game = Start();
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("'; DROP TABLE prefs"), "007");
}

TEST_F(SavedProgress, AValueOfTheWrongKindReadsAsTheDefaultAndIsLoggedOnce)
{
    SaveAndDie("sound", 1);
    // The first save has made the table. The shift is worked out by the database, giving
    // 1099511627776, which no 32-bit int can hold. The temporary Database is gone at the end of
    // the statement, before the engine starts.
    Database(file, Database::Access::Write)
        .Execute("INSERT INTO prefs VALUES('text', '5'), ('huge', 1 << 40), ('real', 0.5), ('blob', x'00')");

    TestEngine game = Start();
    for (const char* key : {"text", "huge", "real", "blob"}) {
        // The sum is 7 when each read returns its own default, 3 and then 4. The second read falls
        // back as well but adds no second error.
        EXPECT_EQ(Prefs::GetInt(key, 3) + Prefs::GetInt(key, 4), 7);
        EXPECT_EQ(game.log.TakeErrors(key), 1);
    }
}

TEST_F(SavedProgress, AKillAtAnyInstantKeepsWholeFramesAndLosesNoFinishedOne)
{
    for (unsigned round = 0; round < 40; ++round) {
        // Every fourth round starts without a folder; the rounds between go on from what the last
        // kill left behind.
        if (round % 4 == 0)
            fs::remove_all(data);

        std::array<int, 2> reports{};
        ASSERT_EQ(pipe(reports.data()), 0);
        const pid_t child = Fork([&] {
            TestEngine game = Start();
            // The condition reports a number only after the frame that set it: from 0 the child
            // reports 0, sets 1, steps, then reports 1. Whatever the parent reads therefore
            // belongs to a finished frame.
            for (int paid = Prefs::GetInt("paid"); write(reports[1], &paid, sizeof paid) > 0; game.Step()) {
                Prefs::SetInt("paid", ++paid);
                // As many letters as the number says, set in the same frame, so a frame saved by
                // halves shows as a mismatch.
                Prefs::SetString("bought", std::string(static_cast<std::size_t>(paid), 'x'));
            }
        });

        int finished = 0;
        ASSERT_GT(read(reports[0], &finished, sizeof finished), 0);
        // The wait grows from 0 to 39 * 39 * 20 = 30420 microseconds, which spreads the kills over
        // different moments of a frame.
        usleep(round * round * 20);
        kill(child, SIGKILL);
        StatusOf(child);
        // The loop below ends at end-of-file, which comes only when no writer is left. The child
        // is dead by now, so this is the last one.
        close(reports[1]);
        while (read(reports[0], &finished, sizeof finished) > 0)
            continue;
        close(reports[0]);

        const TestEngine game = Start();
        // May be greater than the last report, as the kill can fall between the saving of a frame
        // and its report.
        ASSERT_GE(Prefs::GetInt("paid"), finished);
        ASSERT_EQ(std::ssize(Prefs::GetString("bought")), Prefs::GetInt("paid"));
    }
}

TEST_F(SavedProgress, EachUnreadableFileIsSetAsideAsItWas)
{
    fs::create_directory(data);
    // The second round spoils the file that the first one saved, and the name of the first copy is
    // taken, so the next must get another and leave the first alone.
    for (const char* suffix : {".damaged", ".damaged2"}) {
        std::ofstream(file) << std::string(8192, 'x');
        TestEngine game = Start();
        Prefs::SetInt("level", 2);
        game.Step();
        EXPECT_EQ(game.log.TakeErrors("cannot be read"), 1);
        EXPECT_EQ(BytesOf(file + suffix), std::string(8192, 'x'));
    }
    const TestEngine game = Start();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
}

TEST_F(SavedProgress, ATruncatedFileGivesUpItsWholeRowsAndNoWrongOne)
{
    constexpr int Rows = 100;
    // Four different bytes, so a value read from the wrong place or cut short does not pass for
    // the right one.
    constexpr int Value = 0x01020304;
    const auto key = [](int row) { return fmt::format("Level{}BuyCount", row); };
    {
        const TestEngine game = Start();
        for (int row = 0; row < Rows; ++row)
            Prefs::SetInt(key(row), Value);
    }
    const std::string whole = BytesOf(file);

    // The rows lie in the second of three pages. The run of lengths cuts through every byte of one of them.
    std::vector<std::pair<std::size_t, int>> leastRowsByLength{{50, 0}, {4096, 0}, {8192, Rows}, {12000, Rows}};
    // Each of these thirty lengths must still give back 100 / 3 = 33 rows.
    for (std::size_t length = 7000; length < 7030; ++length)
        leastRowsByLength.emplace_back(length, Rows / 3);

    for (const auto& [length, leastRows] : leastRowsByLength) {
        SCOPED_TRACE(length);
        std::ofstream(file, std::ios::binary) << whole.substr(0, length);
        {
            TestEngine game = Start();
            game.Step();
            EXPECT_EQ(game.log.TakeErrors("cannot be read"), 1);
        }

        const TestEngine game = Start();
        int rescued = 0;
        for (int row = 0; row < Rows; ++row) {
            rescued += Prefs::HasKey(key(row)) ? 1 : 0;
            // Value is also the default, so a lost row passes here and only a wrong one fails.
            // Lost rows are counted through HasKey.
            EXPECT_EQ(Prefs::GetInt(key(row), Value), Value);
        }
        EXPECT_GE(rescued, leastRows);
    }
}

TEST_F(SavedProgress, AFullDiskIsLoggedOnceAndTheWriteIsMadeWhenThereIsRoom)
{
    SaveAndDie("level", 5);
    const pid_t child = Fork([&] {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the engine can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0. The hard one stays, since an ordinary process could not
        // raise it again.
        const rlimit full{0, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);

        TestEngine game = Start();
        Prefs::SetInt("level", Prefs::GetInt("level") + 1);
        game.Advance(5);
        setrlimit(RLIMIT_FSIZE, &roomy);
        game.Advance(2);

        EXPECT_EQ(game.log.TakeErrors("cannot be saved"), 1);
        EXPECT_TRUE(game.log.TakeAllErrors().empty());
        std::fflush(stdout);
        _exit(HasFailure() ? 1 : 0); // Without the shutdown's own attempt.
    });

    EXPECT_EQ(StatusOf(child), 0);
    const TestEngine game = Start();
    EXPECT_EQ(Prefs::GetInt("level"), 6);
}

TEST_F(SavedProgress, AnUnwritableFolderStillGivesWhatItHolds)
{
    SaveAndDie("level", 5);
    // The child may go on as another user, who has to pass through this folder to reach the data.
    fs::permissions(folder.Path(), fs::perms(0755));
    fs::permissions(file, fs::perms(0444));
    fs::permissions(data, fs::perms(0555));

    const pid_t child = Fork([&] {
        constexpr uid_t Nobody = 65534;
        ASSERT_TRUE(getuid() != 0 || setuid(Nobody) == 0); // Nothing is unwritable to root.
        TestEngine game = Start();
        Prefs::SetInt("level", Prefs::GetInt("level") + 1);
        game.Advance(5);
        // The new value holds in memory for this run although it cannot be saved.
        EXPECT_EQ(Prefs::GetInt("level"), 6);
        EXPECT_EQ(game.log.TakeErrors("cannot be saved"), 1);
    });

    EXPECT_EQ(StatusOf(child), 0);
    // Removing the files needs write permission on the folder that holds them.
    fs::permissions(data, fs::perms(0755));
}

TEST_F(SavedProgress, AFolderThatCannotBeMadeDoesNotStopTheGame)
{
    const pid_t child = Fork([] {
        // Nothing can be created below /dev/null, as it is no directory. The variable changes in
        // the child alone.
        setenv("XDG_DATA_HOME", "/dev/null", 1);
        const DataFolder nowhere("game");
        TestEngine game({.dataDirectory = nowhere.Path()});
        Prefs::SetInt("level", 2);
        game.Advance(5);
        EXPECT_EQ(game.log.TakeErrors("cannot be saved"), 1);
    });
    EXPECT_EQ(StatusOf(child), 0);
}

}
}
