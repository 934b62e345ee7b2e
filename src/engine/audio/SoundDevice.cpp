#include "engine/audio/SoundDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

namespace engine {
namespace {

constexpr int BufferFrames = 1024; // 23 ms

// Without a sound card, ALSA prints eight lines of its own search on standard error before SDL gives up on it. The
// game says so once, in its own words, and a card that is there is found as before.
void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...)
{
}

class AlsaQuiet {
public:
    AlsaQuiet() { snd_lib_error_set_handler(IgnoreAlsa); }
    ~AlsaQuiet() { snd_lib_error_set_handler(nullptr); }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;
};

void Feed(void* mixer, Uint8* bytes, int count)
{
    const std::size_t frames = static_cast<std::size_t>(count) / sizeof(StereoFrame);
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<StereoFrame*>(bytes), frames});
}

}

SoundDevice::SoundDevice(Mixer& mixer)
{
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = Feed,
                               .userdata = &mixer};
    {
        const AlsaQuiet quiet;
        hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (hasSubsystem)
            id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }

    if (IsOpen())
        SDL_PauseAudioDevice(id, 0);
    else
        Log::Warning("There is no sound device, so the game plays without sound.");
}

SoundDevice::~SoundDevice()
{
    if (IsOpen())
        SDL_CloseAudioDevice(id);
    if (hasSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}
