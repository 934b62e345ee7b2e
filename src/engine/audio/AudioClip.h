#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int SampleRate = 44100;

// The left and right samples of one instant, each from -1 to 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

// One reader's way through a clip.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    // The next stretch, valid until the next call. Empty at the end.
    virtual std::span<const StereoFrame> Read() = 0;
    virtual void Seek(std::size_t frame) = 0;
};

// A piece of sound. A short one is decoded once, when it is first heard; a long one stays compressed and is decoded as
// it plays, so that music costs neither a frame nor much memory.
class AudioClip {
public:
    // An Ogg Vorbis file, which is not touched yet. One that proves unreadable is logged once, and has no length.
    explicit AudioClip(std::string oggPath) : path(std::move(oggPath)) {}
    explicit AudioClip(std::vector<StereoFrame> frames);

    float Seconds();

    // Null for a clip without length. The stream needs the clip no more, and may go to another thread.
    std::unique_ptr<SampleStream> Open();

private:
    std::string path;
    std::optional<float> seconds;
    std::shared_ptr<const std::vector<StereoFrame>> decoded;
};

}
