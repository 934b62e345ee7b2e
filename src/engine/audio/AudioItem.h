#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace engine {

class AudioClip;

// Sounds that are turned down or paused together.
struct AudioCategory : Object {
    std::string name;
    float volume = 1;
};

// A clip under an id, with the rules for playing it.
struct AudioItem {
    std::string id;
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    int voices = 4;         // At most this many at once; the oldest gives way.
    float gap = 0;          // Seconds within which it does not start again.
    float pitchSpread = 0;  // The random share by which each playing is detuned.
    float maxDistance = 40; // World units from the listener at which a sound with a place has faded to nothing.
};

}
