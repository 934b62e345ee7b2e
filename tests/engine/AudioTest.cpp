/*
 * Plays clips of constant level through a recording mixer, so that a single sample tells which
 * voices sound and how loud. The fixture starts an engine, adds clips and reads the level after a
 * stretch of game time. Tests cover timing, voice limits, pauses, position, music and playlists.
 * Real files and sound devices have tests of their own.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Sound : public testing::Test {
protected:
    // A clip that holds one level, so that the mix shows its gain directly.
    void Add(AudioItem item, float seconds, float level = 0.5f)
    {
        const auto frames = static_cast<std::size_t>(seconds * SampleRate);
        item.clip = std::make_shared<AudioClip>(std::vector<StereoFrame>(frames, {level, level}));
        audio.AddItem(audio.NewCategory("Effect"), item);
    }

    StereoFrame LevelAfter(double seconds)
    {
        game.Advance(seconds);
        // Taking the recording also empties it, so the next one starts here. The time must be long
        // enough to mix at least one frame, or there is no last one.
        return audio.TakeRecording().back();
    }

    // Declared first because the two references below need a running engine.
    support::TestEngine game{{.soundOutput = SoundOutput::Recording}};
    Audio& audio = Audio::Current();
    Jukebox& music = audio.Music();
};

TEST_F(Sound, KeepsItsTimesAtTimeScaleZero)
{
    Add({.id = "first"}, 1);
    Add({.id = "second"}, 1, 0.25f);
    Time::SetScale(0);
    // Starting halfway into a clip of one second after a delay of 0.5, it sounds from 0.5 to 1.
    // The second clip then sounds from 1 to 2.
    const auto first = audio.Play("first", {.volume = 0.8f, .delay = 0.5f, .startTime = 0.5f});
    audio.PlayAfter("second", first);

    EXPECT_EQ(LevelAfter(0.4).left, 0);
    // At 0.9 seconds: the clip's 0.5 times the volume 0.8.
    EXPECT_FLOAT_EQ(LevelAfter(0.5).left, 0.4f);
    EXPECT_FLOAT_EQ(LevelAfter(0.3).left, 0.25f);
    EXPECT_FALSE(first);
    EXPECT_EQ(LevelAfter(1).left, 0);
    EXPECT_TRUE(audio.Playing().empty());
}

TEST_F(Sound, TheGapHoldsBackAndTheOldestVoiceGivesWay)
{
    Add({.id = "shot", .voices = 2, .gap = 0.05f}, 1, 0.25f);
    const auto oldest = audio.Play("shot");
    // No time has passed, so this falls within the gap of 0.05 and is refused.
    EXPECT_FALSE(audio.Play("shot"));
    for (int shot = 0; shot < 2; ++shot) {
        game.Advance(0.1);
        EXPECT_TRUE(audio.Play("shot"));
    }

    // Two voices of 0.25 are left. Without the limit there would be three, at 0.75.
    EXPECT_FLOAT_EQ(LevelAfter(0.1).left, 0.5f);
    EXPECT_FALSE(oldest);
    EXPECT_FALSE(audio.Play("no such sound"));
    EXPECT_EQ(game.log.TakeErrors("no such sound"), 1);
}

TEST_F(Sound, ACrowdDoesNotClipAndTheMixRecovers)
{
    Add({.id = "blast", .voices = 30}, 0.2f);
    Add({.id = "hum", .loop = true}, 0.1f);
    audio.Play("hum");
    for (int blast = 0; blast < 30; ++blast)
        audio.Play("blast");
    game.Advance(0.3);

    // The 30 blasts and the hum add up to 15.5, which the mixer has to bring down to its ceiling.
    EXPECT_NEAR(std::ranges::max(audio.TakeRecording(), {}, &StereoFrame::left).left, Mixer::Ceiling, 0.001);
    // The blasts are long over, so the hum must be back at its own level and not still turned
    // down.
    EXPECT_NEAR(LevelAfter(2).left, 0.5, 0.01);
}

TEST_F(Sound, LostFocusAndPausesHoldItAndAMutedCategoryOnlySilencesIt)
{
    Add({.id = "jingle"}, 1);
    audio.Play("jingle");
    game.Step();

    game.running.LoseFocus();
    EXPECT_EQ(LevelAfter(3).left, 0);
    game.running.RegainFocus();
    audio.SetCategoryPaused("Effect", true);
    EXPECT_EQ(LevelAfter(3).left, 0);
    audio.SetAllPaused(false);
    // Six seconds have gone by, yet the clip of one second still sounds, as its position stood
    // still. Lifting the pause from all also lifts the category's.
    EXPECT_FLOAT_EQ(LevelAfter(0.5).left, 0.5f);

    audio.SetCategoryVolume("Effect", 0);
    EXPECT_EQ(LevelAfter(0.1).left, 0);
    // Muted, the voice keeps running and is still listed.
    EXPECT_EQ(audio.Playing().size(), 1u);
}

TEST_F(Sound, IsHeardFromItsParentsSideAndEndsWithItUnlessDetached)
{
    Add({.id = "hum", .loop = true}, 0.1f);
    Node& kept = Node::Create("kept");
    Node& dropped = Node::Create("dropped");
    const auto attached = audio.Play("hum", {.parent = &kept});
    const auto detached = audio.Play("hum", {.parent = &dropped});
    dropped.SetPosition({20, 0, 0});
    // Must come before the parents are destroyed, or this voice would end like the other.
    audio.DetachAll(dropped);
    kept.Destroy();
    dropped.Destroy();

    const StereoFrame level = LevelAfter(0.2);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(detached);
    // The detached voice stays where its parent was, at the right, with a quarter of the clip's
    // 0.5 on the left and half of it on the right.
    EXPECT_FLOAT_EQ(level.left, 0.125f);
    EXPECT_FLOAT_EQ(level.right, 0.25f);
}

TEST_F(Sound, MusicCrossFadesWithoutAJump)
{
    Add({.id = "home", .loop = true}, 1, 0.5f);
    Add({.id = "battle", .loop = true}, 1, -0.5f);
    music.Play("home");
    // Called to clear the recording, so that the one checked below starts at the steady level of
    // 0.5.
    LevelAfter(0.5);
    music.Play("battle");
    EXPECT_EQ(music.Current()->Id(), "battle");
    game.Advance(1.5);

    float previous = 0.5f;
    // Compares each frame with the one before. The whole way is from 0.5 to -0.5, so a hard switch
    // would show as a step of 1.
    for (const StereoFrame& frame : audio.TakeRecording())
        ASSERT_NEAR(std::exchange(previous, frame.left), frame.left, 0.005);
    EXPECT_FLOAT_EQ(previous, -0.5f);
    EXPECT_EQ(audio.Playing().size(), 1u);
}

TEST_F(Sound, ThePlaylistGoesRoundUntilItIsStopped)
{
    Add({.id = "a", .loop = true}, 1);
    Add({.id = "b"}, 1);
    music.SetPlaylist({"a"});
    EXPECT_EQ(music.Enqueue("b"), 1);
    music.PlayPlaylist();

    game.Advance(1.5);
    // The list moves on after one second although "a" is marked as a loop.
    EXPECT_EQ(music.Current()->Id(), "b");
    music.SetEnabled(false);
    EXPECT_EQ(LevelAfter(5).left, 0);
    music.SetEnabled(true);
    game.Advance(1);
    EXPECT_EQ(music.Current()->Id(), "a");
    // The list is a ring in this direction too: before "a", its first, comes "b", its last.
    EXPECT_EQ(music.PlayPrevious()->Id(), "b");

    audio.Stop("b");
    // Stopping the current piece by hand ends the playlist and does not bring on the next piece.
    EXPECT_EQ(LevelAfter(2).left, 0);
    EXPECT_FALSE(music.IsPlaylistPlaying());
}

TEST_F(Sound, ShortAndStreamedFilesLoopWithoutASeam)
{
    const support::TempFolder folder;
    const std::string path = folder / "tone.ogg";
    // The tone makes 50 turns a second, so both lengths hold whole turns and the end of the file
    // meets its start.
    for (const int seconds : {1, 2}) {
        // The phase of 25 percent makes the sine a cosine, and a gain of -6 decibels about halves
        // it, hence the formula checked below.
        const std::string command =
            fmt::format("sox -r 44100 -n -C 6 '{}' synth {} sine 50 0 25 gain -6", path, seconds);
        ASSERT_EQ(std::system(command.c_str()), 0);
        audio.AddItem(audio.NewCategory("Bgm"),
                      {.id = "tone", .clip = std::make_shared<AudioClip>(path), .loop = true});
        audio.Play("tone");
        game.Advance(4.5);

        const std::vector<StereoFrame> mix = audio.TakeRecording();
        // The 4.5 seconds go past the end of either file more than once, and a seam would put the
        // mix out of step with the cosine.
        for (std::size_t frame = SampleRate / 2; frame < mix.size(); ++frame) {
            const double turns = static_cast<double>(frame) * 50 / SampleRate;
            ASSERT_NEAR(mix[frame].right, 0.5 * std::cos(2 * std::numbers::pi * turns), 0.03) << frame;
        }
        // Otherwise this loop would sound on in the mix of the next length.
        audio.StopAll();
    }
}

TEST_F(Sound, AMissingFileIsLoggedOnceAndIsSilent)
{
    audio.AddItem(audio.NewCategory("Effect"), {.id = "lost", .clip = std::make_shared<AudioClip>("/nowhere.ogg")});
    audio.Play("lost");
    audio.Play("lost");

    EXPECT_EQ(LevelAfter(0.1).left, 0);
    EXPECT_TRUE(audio.Playing().empty());
    EXPECT_EQ(game.log.TakeErrors("nowhere.ogg"), 1);
}

TEST(SoundDevice, TheGameRunsTheSameWithOneAndWithout)
{
    for (const char* driver : {"dummy", "no such driver"}) {
        // Set before the engine starts, so that it is there when the sound device is opened. The
        // second name makes opening fail.
        setenv("SDL_AUDIODRIVER", driver, 1);
        support::TestEngine game({.soundOutput = SoundOutput::Device});
        Audio& audio = Audio::Current();
        const auto clip = std::make_shared<AudioClip>(std::vector<StereoFrame>(SampleRate));
        audio.AddItem(audio.NewCategory("Effect"), {.id = "second", .clip = clip});

        const auto sound = audio.Play("second");
        game.Advance(0.9);
        EXPECT_TRUE(sound);
        game.Advance(0.2);
        // At 1.1 seconds the clip of one second is over, whether or not a device plays it.
        EXPECT_FALSE(sound);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}
}
