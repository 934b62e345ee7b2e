/*
 * Makes a sound from a recipe by running sox, abc2midi, fluidsynth and oggenc in a temporary
 * folder. Record either mixes the layers or plays the tune, then applies the master, folds a
 * looping tune onto itself and encodes the result. Between the steps the sound lives in samples as
 * floats, with its channels interleaved. It goes out to a program as in.raw and comes back as
 * out.raw. Both files are overwritten again and again, so a result has to be read before the next
 * program runs.
 */
#include "content/Synthesis.h"

#include "content/Jobs.h"
#include "content/Midi.h"
#include "engine/core/Strings.h"
#include "engine/data/Data.h"

#include <algorithm>
#include <cstring>

namespace content {
namespace {

// Raise it with any change here that alters a sound, or the cache will go on serving the old one.
constexpr const char* Revision = "sound 1";

// Raw files have no header, so the programs that read or write them must all be told this same
// rate.
constexpr std::size_t SampleRate = 44100;
constexpr std::size_t LongestLayerSeconds = 30;
constexpr const char* SoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

using Samples = std::vector<float>;

// What is written with spaces between its words, as the arguments of a program.
std::vector<std::string> Words(std::string line)
{
    // A chain may thus run over several lines. Quotation marks do not hold words together, so no
    // argument can contain a space.
    std::ranges::replace(line, '\n', ' ');
    std::vector<std::string> words = engine::Split(line, ' ');
    std::erase(words, "");
    return words;
}

// abc2midi reports "Error in line-char 12-3 : reason" and carries on as if nothing had happened.
void RefuseTuneErrors(const std::string& printed, const std::string& label)
{
    constexpr std::string_view Start = "Error in line-char ";
    // The search for the hyphen begins after Start, which has a hyphen of its own. With the label
    // "a.abc", the line "Error in line-char 12-3 : reason" becomes "a.abc:12: reason".
    for (const std::string& line : engine::Split(printed, '\n'))
        if (line.starts_with(Start))
            throw engine::ContentError("{}:{}:{}", label,
                                       line.substr(Start.size(), line.find('-', Start.size()) - Start.size()),
                                       line.substr(line.find(':') + 1));
}

// The programs hand one another raw floats, in a folder of their own.
class Studio {
public:
    // Tunes are rendered in stereo, layers in mono. The member recipe must stay declared before
    // channels, which is worked out from it, and the recipe itself must outlive the Studio.
    explicit Studio(const SoundRecipe& soundRecipe) : recipe(soundRecipe), channels(recipe.tune.empty() ? 1 : 2) {}

    std::string Record()
    {
        if (recipe.tune.empty())
            MixLayers();
        else
            PlayTune();
        // The master comes before the fold, so that whatever its effects leave ringing past the
        // end is folded in too.
        if (!recipe.master.empty())
            Master();
        // Only PlayTune makes tune.mid, so layers are not folded even if loops is set.
        if (recipe.loops && !recipe.tune.empty())
            FoldAt(SecondsToLastBarLine(ReadFile(folder / "tune.mid")));
        return Encode();
    }

private:
    std::string Run(const std::string& line) const { return RunProgram(folder.Location(), Words(line)); }

    Samples ReadResult() const
    {
        const std::string bytes = ReadFile(folder / "out.raw");
        // Bytes at the end that do not fill a whole float are dropped. The rest is copied, because
        // the storage of a string may not simply be read as floats.
        Samples read(bytes.size() / sizeof(float));
        if (read.empty())
            throw engine::Error("the sound is empty");
        std::memcpy(read.data(), bytes.data(), read.size() * sizeof(float));
        return read;
    }

    template <class Sample>
    void WriteInput(const std::vector<Sample>& input) const
    {
        WriteFile(folder / "in.raw", {reinterpret_cast<const char*>(input.data()), input.size() * sizeof(Sample)});
    }

    void MixLayers()
    {
        for (const std::string& chain : recipe.layers) {
            // A `synth` without a length would go on until the disk is full.
            Run(fmt::format("sox -R -n -r {} -c 1 -t f32 out.raw {} trim 0 {}", SampleRate, chain,
                            LongestLayerSeconds));
            const Samples layer = ReadResult();
            // A layer that trim had to cut has 30 * 44100 = 1323000 samples, so one that reaches
            // this count is taken to be endless. A layer of exactly 30 seconds is refused as well.
            if (layer.size() >= LongestLayerSeconds * SampleRate)
                throw engine::Error("a layer must end within {} seconds", LongestLayerSeconds);

            // Growing adds silence, so layers may differ in length. Each is divided by their
            // number, so four layers that all reach 1.0 at once add up to 1.0 again.
            samples.resize(std::max(samples.size(), layer.size()));
            for (std::size_t index = 0; index < layer.size(); ++index)
                samples[index] += layer[index] / static_cast<float>(recipe.layers.size());
        }
    }

    void PlayTune()
    {
        WriteFile(folder / "tune.abc", recipe.tune);
        RefuseTuneErrors(Run("abc2midi tune.abc -o tune.mid"), recipe.tuneLabel);
        // The empty configuration file keeps a user's own fluidsynth settings from changing the
        // sound.
        Run(fmt::format("fluidsynth -niq -f /dev/null -g 0.4 -r {} -o synth.dynamic-sample-loading=1 "
                        "-T raw -O float -F out.raw {} tune.mid",
                        SampleRate, SoundFont));
        samples = ReadResult();
    }

    void Master()
    {
        WriteInput(samples);
        // Rate and channels are given for the output too, so an effect that changes them cannot
        // upset the layout of samples.
        Run(fmt::format("sox -R -r {0} -c {1} -t f32 in.raw -r {0} -c {1} -t f32 out.raw {2}", SampleRate, channels,
                        recipe.master));
        samples = ReadResult();
    }

    // What rings on after the end is heard over the start, as it would be if the band played on.
    void FoldAt(double seconds)
    {
        // Rounding to whole frames before multiplying by the channels keeps left on left and right
        // on right. Two seconds of stereo are 88200 * 2 = 176400 samples, and sample 176401 is
        // added to sample 1. A sound shorter than this is filled up with silence instead.
        const std::size_t length = static_cast<std::size_t>(std::lround(seconds * SampleRate)) * channels;
        for (std::size_t index = length; index < samples.size(); ++index)
            samples[index % length] += samples[index];
        samples.resize(length);
    }

    std::string Encode() const
    {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const float loudest = std::max(-lowest, highest);
        if (loudest < 0.00001f)
            throw engine::Error("the sound is silent");

        // The peak is in decibels, with 0 at the top of the 16-bit range. For a peak of -6 and a
        // loudest sample of 0.5 the gain is about 32845, which takes that sample to about 16422.
        // The check for silence above keeps the divisor from being zero.
        const float gain = 32767 * std::pow(10.0f, recipe.peak / 20) / loudest;
        std::vector<std::int16_t> whole(samples.size());
        std::ranges::transform(samples, whole.begin(),
                               [gain](float sample) { return static_cast<std::int16_t>(std::lround(sample * gain)); });
        WriteInput(whole);
        // With a fixed serial number the same samples give the same file, where oggenc would
        // otherwise choose one at random.
        Run(fmt::format("oggenc --quiet --raw --raw-rate {} --raw-chan {} --quality 5 --serial 1 -o out.ogg in.raw",
                        SampleRate, channels));
        return ReadFile(folder / "out.ogg");
    }

    const SoundRecipe& recipe;
    std::size_t channels;
    TemporaryFolder folder;
    Samples samples;
};

}

std::vector<std::string> SoundRecipe::Ingredients() const
{
    // The tuneLabel is left out, as it only appears in error messages.
    std::vector<std::string> all{Revision, tune, master, fmt::format("{} {}", peak, loops)};
    all.insert(all.end(), layers.begin(), layers.end());
    return all;
}

std::string Synthesise(const SoundRecipe& recipe)
{
    return Studio(recipe).Record();
}

}
