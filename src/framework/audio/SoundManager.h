#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "framework/util/MonoSingleton.h"

namespace framework {

// A place in a scene for the two tunes. The game itself plays its music through AudioManager.
class SoundManager final : public MonoSingleton<SoundManager> {
public:
    void ReadFields(Fields& fields) override
    {
        fields.Read("homeBgm", homeBgm);
        fields.Read("gameBgm", gameBgm);
    }

    Ref<AudioSource> homeBgm;
    Ref<AudioSource> gameBgm;
};

}
