#pragma once

#include "engine/audio/AudioObject.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one sound from where its node stands. Field: `sound`, an id.
class AudioSource final : public Component {
public:
    Ref<AudioObject> Play() const;

    void ReadFields(Fields& fields) override;

private:
    std::string sound;
};

}
