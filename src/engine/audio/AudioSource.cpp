/*
 * Starts the sound named in its field with its own node as the parent, so the playing follows that
 * node.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace engine {

Ref<AudioObject> AudioSource::Play() const
{
    return Audio::Current().Play(sound, {.parent = &GetNode()});
}

void AudioSource::ReadFields(Fields& fields)
{
    fields.ReadName("sound", "sound", sound);
}

}
