#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "support/Level.h"
#include "support/WayThrough.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine;
using namespace support;
using Mix = std::vector<StereoFrame>;

// The last and most crowded level, with every prop, from the start button until home again.
Mix RecordLastLevel(Save save)
{
    for (int prop = 1; prop <= 4; ++prop)
        save.Props(static_cast<game::PropType>(prop), 2);
    GameAtHome game{save.Level(60).Hero(30), {.recordsSound = true}};
    Audio::Current().TakeRecording();
    PlayLevel(game);
    return Audio::Current().TakeRecording();
}

// The root mean square, in dBFS.
double Loudness(const Mix& mix)
{
    double sum = 0;
    for (const StereoFrame& frame : mix)
        sum += (frame.left * frame.left + frame.right * frame.right) / 2;
    return 10 * std::log10(sum / static_cast<double>(mix.size()));
}

// For the ear, and for sox: see docs/performance.md.
void KeepIfAsked(const Mix& mix, const std::string& name)
{
    if (const char* folder = std::getenv("SHUTTERGUARD_MIX_DIR"))
        std::ofstream(folder + ("/" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(mix.data()), std::ssize(std::as_bytes(std::span(mix))));
}

TEST(BattleMix, IsAudibleAndUnclippedAndNeitherMusicNorEffectsDrownTheOther)
{
    const Mix all = RecordLastLevel({});
    const Mix music = RecordLastLevel(Save{}.Set("IsEffectEnable", 0));
    const Mix effects = RecordLastLevel(Save{}.Set("IsBgmEnable", 0));
    KeepIfAsked(all, "all.f32");
    KeepIfAsked(music, "music.f32");
    KeepIfAsked(effects, "effects.f32");

    EXPECT_GT(Loudness(all), -24);
    EXPECT_NEAR(Loudness(music), Loudness(effects), 4);

    // The limiter would hide a mix that is too hot, but it leaves its peaks at the ceiling.
    const auto isLimited = [](const StereoFrame& frame) {
        return std::max(std::abs(frame.left), std::abs(frame.right)) > 0.999f * Mixer::Ceiling;
    };
    EXPECT_LT(std::ranges::count_if(all, isLimited), 20);
}

}
