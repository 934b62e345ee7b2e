#include "engine/audio/SoundDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int BufferFrames = 1024; // 23 ms

void Feed(void* mixer, Uint8* bytes, int count)
{
    const std::size_t frames = static_cast<std::size_t>(count) / sizeof(StereoFrame);
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<StereoFrame*>(bytes), frames});
}

}

SoundDevice::SoundDevice(Mixer& mixer) : hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = Feed,
                               .userdata = &mixer};
    if (hasSubsystem)
        id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);

    if (IsOpen())
        SDL_PauseAudioDevice(id, 0);
    else
        Log::Warning("There is no sound device, so the game is silent: {}", SDL_GetError());
}

SoundDevice::~SoundDevice()
{
    if (IsOpen())
        SDL_CloseAudioDevice(id);
    if (hasSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}
