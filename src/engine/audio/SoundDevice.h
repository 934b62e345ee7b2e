#pragma once

#include <cstdint>

namespace engine {

class Mixer;

// The speakers, fed from a mixer on a thread of their own.
class SoundDevice {
public:
    explicit SoundDevice(Mixer& mixer);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    // False on a machine without sound.
    bool IsOpen() const { return id != 0; }

private:
    bool hasSubsystem = false;
    std::uint32_t id = 0;
};

}
