#pragma once

#include "engine/audio/Audio.h"

namespace support {

// Takes note of the sounds that the running game plays, from now until the next restart.
class Ear final : public engine::Object {
public:
    Ear()
    {
        engine::Audio::Current().played.Add({this, [this](const std::string& sound) { sounds.push_back(sound); }});
    }

    auto Heard(std::string_view sound) const { return std::ranges::count(sounds, sound); }

private:
    std::vector<std::string> sounds;
};

}
