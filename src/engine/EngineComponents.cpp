#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/draw/Camera.h"
#include "engine/draw/CameraRig.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterEngineComponents()
{
    ComponentRegistry::Add<AudioSource>();
    ComponentRegistry::Add<BoxCollider, Body>();
    ComponentRegistry::Add<Camera>();
    ComponentRegistry::Add<CameraRig>();
    ComponentRegistry::Add<SpriteRenderer>();
    ComponentRegistry::Add<WorldText>();
}

}
