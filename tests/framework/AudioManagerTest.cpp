/*
 * Plays sounds through the audio manager on an engine that records its output, and judges by the
 * loudest sample whether something was heard. A sound must be started before PeakOver, which
 * advances the game and then takes the recording.
 */
#include "framework/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "support/ContentDirectory.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

class GameSounds : public testing::Test {
protected:
    // In decibels below full scale.
    double PeakOver(double seconds)
    {
        game.Advance(seconds);
        // Starts above zero so that silence has a logarithm: 20 * log10(1e-6) is -120, below the
        // -100 that counts as silent here.
        float peak = 1e-6f;
        for (const StereoFrame& frame : Audio::Current().TakeRecording())
            peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
        return 20 * std::log10(peak);
    }

    support::TestEngine game{{.contentDirectory = support::ContentDirectory(), .soundOutput = SoundOutput::Recording}};
    AudioManager& audio = AudioManager::Instance();
};

TEST_F(GameSounds, EveryNameIsHeardAndOnlyTheLoopsGoOn)
{
    for (int value = 0; value <= static_cast<int>(AudioName::爆大量金币); ++value) {
        const auto name = static_cast<AudioName>(value);
        SCOPED_TRACE(NameOf(name));
        const bool loops = name == AudioName::关卡内Bgm || name == AudioName::首页Bgm || name == AudioName::射击音效2;

        ASSERT_TRUE(audio.Play(name));
        // Twelve seconds must outlast the one-shot sounds, or Stop would still find them playing.
        EXPECT_GT(PeakOver(12), -30);
        EXPECT_EQ(audio.Stop(name), loops);
        // Takes the end of a stopped loop off the recording before the next name is measured.
        PeakOver(0.1);
    }
}

TEST_F(GameSounds, EachSwitchSilencesItsOwnCategory)
{
    audio.SetCategoryVolume("Bgm", 0);
    audio.PlayMusic(AudioName::首页Bgm);
    EXPECT_LT(PeakOver(1), -100);
    EXPECT_EQ(audio.GetCurrentMusic()->Id(), "首页Bgm");

    audio.Play("按钮点击");
    EXPECT_GT(PeakOver(1), -30);

    audio.SetCategoryVolume("Effect", 0);
    audio.Play(AudioName::炸弹);
    EXPECT_LT(PeakOver(1), -100);

    audio.SetCategoryVolume("Bgm", 1);
    // Heard without another PlayMusic, since the muted music stayed current.
    EXPECT_GT(PeakOver(1), -30);
}

}
}
