#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterEngineComponents()
{
    ComponentRegistry::Add<AudioSource>();
    ComponentRegistry::Add<BoxCollider, Body>();
}

}
