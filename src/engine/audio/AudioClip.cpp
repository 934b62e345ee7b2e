/*
 * Turns an Ogg Vorbis file, or samples already in memory, into streams of stereo frames. Open asks
 * for the length first, which is measured once and kept. No length means no stream; otherwise the
 * length decides between decoding from the file while playing and reading samples that the clip's
 * streams share. Each stream keeps its own place, so several can play one clip at once.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

// At 44100 frames a second and 8 bytes a frame, a clip of this length takes about 529 KB once
// decoded.
constexpr float LongestDecodedSeconds = 1.5f;

class MemoryStream final : public SampleStream {
public:
    explicit MemoryStream(std::shared_ptr<const std::vector<StereoFrame>> all) : frames(std::move(all)) {}

    std::span<const StereoFrame> Read() override
    {
        // Hands over all that is left in one span and moves to the end, so the following call
        // gives an empty one.
        return std::span(*frames).subspan(std::exchange(next, frames->size()));
    }

    void Seek(std::size_t frame) override { next = std::min(frame, frames->size()); }

private:
    std::shared_ptr<const std::vector<StereoFrame>> frames;
    std::size_t next = 0;
};

class VorbisStream final : public SampleStream {
public:
    explicit VorbisStream(const std::string& path) : isOpen(ov_fopen(path.c_str(), &file) == 0) {}
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    ~VorbisStream() override
    {
        if (isOpen)
            ov_clear(&file);
    }

    float Seconds()
    {
        // Nothing here resamples, so a file at another rate gets length 0 and is treated as
        // unreadable.
        const bool playable = isOpen && ov_info(&file, -1)->rate == SampleRate;
        // For a stream it cannot seek in, ov_time_total gives a negative error code, which becomes
        // 0 here.
        return playable ? std::max(static_cast<float>(ov_time_total(&file, -1)), 0.0f) : 0;
    }

    std::span<const StereoFrame> Read() override
    {
        float** channels = nullptr;
        // Zero means the end and a negative count an error; both end the stream.
        const long count = isOpen ? ov_read_float(&file, &channels, static_cast<int>(block.size()), nullptr) : 0;
        if (count <= 0)
            return {};

        const auto frames = std::span(block).first(static_cast<std::size_t>(count));
        // A mono file has only channel 0, which then serves both sides.
        const float* right = channels[ov_info(&file, -1)->channels > 1 ? 1 : 0];
        for (std::size_t index = 0; index < frames.size(); ++index)
            frames[index] = {channels[0][index], right[index]};
        return frames;
    }

    void Seek(std::size_t frame) override
    {
        if (isOpen)
            ov_pcm_seek(&file, std::min(static_cast<ogg_int64_t>(frame), ov_pcm_total(&file, -1)));
    }

private:
    // Has to be declared before isOpen, whose initialiser lets ov_fopen fill it; in the other
    // order the braces would wipe the opened file.
    OggVorbis_File file{};
    bool isOpen;
    std::array<StereoFrame, 1024> block;
};

std::vector<StereoFrame> Decode(const std::string& path)
{
    std::vector<StereoFrame> frames;
    VorbisStream stream(path);
    for (auto block = stream.Read(); !block.empty(); block = stream.Read())
        frames.insert(frames.end(), block.begin(), block.end());
    frames.shrink_to_fit();
    return frames;
}

}

AudioClip::AudioClip(std::vector<StereoFrame> frames)
    : seconds(static_cast<float>(frames.size()) / SampleRate),
      decoded(std::make_shared<const std::vector<StereoFrame>>(std::move(frames)))
{
}

float AudioClip::Seconds()
{
    if (!seconds) {
        // A length of 0 is kept as well, so a bad file is opened and logged only once.
        seconds = VorbisStream(path).Seconds();
        if (*seconds == 0)
            Log::Error("The sound file {} is missing or damaged.", path);
    }
    return *seconds;
}

std::unique_ptr<SampleStream> AudioClip::Open()
{
    if (Seconds() == 0)
        return nullptr;
    if (!decoded && Seconds() > LongestDecodedSeconds)
        return std::make_unique<VorbisStream>(path);
    if (!decoded)
        decoded = std::make_shared<const std::vector<StereoFrame>>(Decode(path));
    return std::make_unique<MemoryStream>(decoded);
}

}
