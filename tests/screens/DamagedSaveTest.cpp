/*
 * Starts a played game over and over from the same saved rows, each time with one thing wrong, and
 * checks that the rest survives and the game can still be played. The fixture plays once to fill
 * the save and keeps two sets of rows: played, as they were when the game stopped, and sound, as
 * they are after an undamaged start. StartAfter writes played into an empty folder, applies the
 * damage and goes home. LookAround then opens the screens that read values late.
 */
#include "engine/prefs/Prefs.h"
#include "game/save/LocalData.h"
#include "support/Ads.h"
#include "support/Level.h"
#include "support/SavedRows.h"
#include "support/WayThrough.h"

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace screens {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace support;
using game::LocalData;

// A played game, stopped while a reward was on offer, and started again and again with something wrong with its save.
class DamagedSave : public testing::Test {
protected:
    DamagedSave()
    {
        Play();
        // Read inside the restart, after the game has stopped and before the new start can change
        // a row.
        game.Restart(0, [this] { played = ReadSavedRows(game.DataDirectory()); });
        // Starting alone changes some rows, so damaged starts are compared with this one and not
        // with played.
        sound = StartAfter([] {});
    }

    // What is saved by the time the game is home.
    SavedRows StartAfter(const std::function<void()>& damage)
    {
        // Negative once the clock has passed stopTime, which sets it back. All starts thus happen
        // at the same moment, and rewards and dates that hang on the time come out alike.
        game.Restart(stopTime - Time::UnixTime(), [&] {
            // Clears away what the last round left, such as a file that was set aside.
            fs::remove_all(game.DataDirectory());
            fs::create_directory(game.DataDirectory());
            WritePlayedSave();
            // After the rows are written and before the game opens them.
            damage();
        });
        ReachHome(game);
        return ReadSavedRows(game.DataDirectory());
    }

    // Everything that reads a saved value later than the start.
    void LookAround()
    {
        for (const char* button : {"ShopButton", "TaskButton", "SpeedUpButton", "SettingsButton", "StartButton"}) {
            PlayUntilHome(game);
            if (Finger::CanTap(button)) // Not under a tutorial step that has come back.
                game.Tap(button);
        }
        game.Advance(1);
    }

    std::string File() const { return game.DataDirectory() + "/prefs.db"; }

    // Ten frames a second keep the many starts short.
    GameAtHome game{Save::NewPlayer(), {.frameRate = 10}};
    SavedRows played;
    SavedRows sound;

private:
    // A function of its own because ASSERT_TRUE returns from where it stands, which a constructor
    // does not allow.
    void Play()
    {
        // These a short game may not come to write.
        for (const char* key : {"VibratorEnable", "IsNatureUser", "TaskType5Count", "BombPropGuider"})
            Prefs::SetInt(key, 0);

        while (Flow().level < 5) {
            PlayUntilHome(game);
            ASSERT_TRUE(PlayLevel(game));
            // A strong hero, so that the next level is won and the loop comes to an end.
            LocalData::SetMergeLevel(12);
            Flow().ChangeHomePlayer();
        }
        TapThrough({"SettingsButton", "Effect/Switch", "Bgm/Switch", "Language/Right", "SettingsPanel/Close"});
        Ads().price = 1;
        TapThrough({"SpeedUpButton", "SpeedUpPanel/VideoButton"});
        TapThrough({"GiftButton", "RewardPanel/VideoButton"});

        LocalData::SetGameLevel(game::GameConstant::MaxGameLevel);
        game.ComeBack();
        PlayUntilHome(game);
        StartLevel(game);
        WinLevel(game);
        PlayUntilHome(game);
        // A long absence brings up the reward that is still on offer when the game is stopped. The
        // moment is noted right after it.
        game.ComeBack(100'000);
        stopTime = Time::UnixTime();
    }

    void TapThrough(std::initializer_list<const char*> paths)
    {
        for (const char* path : paths) {
            game.Advance(1);
            game.Tap(path);
        }
        // Asked once, after the last tap, so a path that starts a video has to come last.
        if (IsAdShowing())
            WatchVideo(game);
        PlayUntilHome(game);
    }

    void WritePlayedSave() const
    {
        PrefTable table;
        // Marked as unsaved so that Save writes every row into the new file.
        for (const auto& [key, value] : played)
            table[key] = {.value = value, .unsaved = true};
        PrefsFile(game.DataDirectory()).Save(table);
    }

    double stopTime = 0;
};

// The second of each pair is worked out from the first as the game starts.
const std::set<std::pair<std::string, std::string>> Dependents{{"GameLevel", "PlayerHealth"},
                                                               {"LostRewardDatas", "CoinCount"},
                                                               {"LastOnLineTime", "LostRewardDatas"},
                                                               {"TimePackageCount", "TimePackageOpenTime"},
                                                               {"IsNewUser", "CurrentVersionLaunchCount"},
                                                               {"lastOpenDate", "user_24h"},
                                                               {"lastOpenDate", "user_day"},
                                                               {"registerDate", "lastOpenDate"}};

class DamagedValue : public DamagedSave, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedValue, OfEachKeyInTurnCostsNoOtherAndLeavesTheGamePlayable)
{
    // The loop would pass without checking anything if the fixture had saved nothing.
    ASSERT_GT(played.size(), 40U);
    for (const auto& row : played) {
        const std::string& damaged = row.first;
        SCOPED_TRACE(damaged);
        SavedRows kept = StartAfter([&] {
            // The parameter is an SQL expression and becomes part of the statement, since it may
            // refer to the old value. The key is bound as usual.
            const std::string update = fmt::format("UPDATE prefs SET value = {} WHERE key = ?", GetParam());
            Database(File(), Database::Access::Write).Execute(update.c_str(), {damaged});
        });

        for (const auto& [key, value] : sound)
            if (key != damaged && !Dependents.contains({damaged, key})) {
                // A lost row fails here too, as kept[key] then yields an empty value.
                EXPECT_EQ(kept[key], value) << key;
            }

        LookAround();
        // Errors that name the damaged key are expected and taken out first. Whatever remains
        // would be about something else.
        game.log.TakeErrors(damaged);
        EXPECT_EQ(game.log.TakeAllErrors(), std::vector<std::string>());
    }
}

// Wrong types, broken text, half a value and numbers beyond 32 or 64 bits. The substr turns
// '12345' into '12', as 5 / 2 is 2.
INSTANTIATE_TEST_SUITE_P(Becomes, DamagedValue,
                         testing::Values("NULL", "x'ff00'", "''", "'a,-1,{[%'", "substr(value, 1, length(value) / 2)",
                                         "'99999999999999999999'", "'9223372036854775807'", "-2147483648", "2147483647",
                                         "1 << 40", "1e300"));

TEST_F(DamagedSave, AFileCutAnywhereIsSetAsideAndTheGameGoesOnWithItsWholeRows)
{
    // The rows fill the end of the second of three pages, and their index the end of the third.
    constexpr std::size_t RowsEnd = 8192;
    // Cuts from within the file header to one byte short of the full 12,288, close together where
    // rows end.
    for (const std::size_t length :
         {50, 4096, 5000, 7300, 7555, 7801, 8000, 8191, 8192, 8198, 11'900, 12'000, 12'287}) {
        SCOPED_TRACE(length);
        std::string bytes;
        PrefTable rescued;
        StartAfter([&] {
            std::ifstream file(File(), std::ios::binary);
            // Kept from before the cut, to work out below where each row had been.
            bytes.assign(std::istreambuf_iterator<char>(file), {});
            fs::resize_file(File(), length);
            rescued = PrefsFile(game.DataDirectory()).Load();
        });
        EXPECT_EQ(game.log.TakeErrors("cannot be read"), 2);
        EXPECT_EQ(fs::file_size(File() + ".damaged"), length);

        for (const auto& [key, value] : played) {
            const auto* text = std::get_if<std::string>(&value);
            // Searches backwards from the end of the rows, so the copy of the key in the index is
            // passed over. The sum is a late estimate of where the row ends: CoinCount found at
            // 7500 with a text of five gives 7500 + 9 + 5 + 9 = 7523. A cut at 7555 must then keep
            // the row, one at 7300 need not.
            const std::size_t latestEnd = bytes.rfind(key, RowsEnd) + key.size() + (text ? text->size() : 0) + 9;
            // A row that ended before the cut must be there. One that was rescued beyond that must
            // at least be right, not half a value.
            if (std::min(latestEnd, RowsEnd) <= length || rescued.contains(key)) {
                EXPECT_EQ(rescued[key].value, value) << key;
            }
        }

        LookAround();
        EXPECT_EQ(game.log.TakeAllErrors(), std::vector<std::string>());
    }
}

// Root may write anywhere. Without that one capability, permissions hold for him as for anybody.
void SetMayWriteAnywhere(bool value)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    // This layout spreads the capabilities over two sets of 32 bits. The one changed here is in
    // the first.
    std::array<__user_cap_data_struct, 2> sets{};
    ASSERT_EQ(syscall(SYS_capget, &header, sets.data()), 0);
    // Only the effective set changes. The permitted one keeps the capability, so it can be taken
    // up again later.
    sets[0].effective = value ? sets[0].permitted : sets[0].effective & ~(1U << CAP_DAC_OVERRIDE);
    ASSERT_EQ(syscall(SYS_capset, &header, sets.data()), 0);
}

TEST_F(DamagedSave, InAnUnwritableFolderTheGameIsPlayedOnAndCatchesUpWhenItCan)
{
    const BigInt coins = LocalData::CoinCount();
    const SavedRows untouched = StartAfter([&] {
        // The file comes first, and the capability goes last, while the test can still prepare
        // everything.
        fs::permissions(File(), fs::perms(0444));
        fs::permissions(game.DataDirectory(), fs::perms(0555));
        SetMayWriteAnywhere(false);
    });
    // Nothing reached the disk on the way home, yet the next two checks show that the save was
    // read.
    EXPECT_EQ(untouched, played);
    EXPECT_EQ(LocalData::CoinCount(), coins);
    EXPECT_EQ(Flow().level, game::GameConstant::MaxGameLevel);

    LookAround();
    // One report, although the game goes on changing values all the while it cannot save.
    EXPECT_EQ(game.log.TakeErrors("cannot be saved"), 1);

    SetMayWriteAnywhere(true);
    fs::permissions(game.DataDirectory(), fs::perms(0755));
    fs::permissions(File(), fs::perms(0644));
    // No restart in between: the running game must try again by itself and write what it had kept
    // in memory.
    game.Advance(2);
    EXPECT_EQ(ReadSavedRows(game.DataDirectory())["CoinCount"], Pref::Value(ToString(LocalData::CoinCount())));
}

}
}
