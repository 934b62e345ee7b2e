#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents()
{
    ComponentRegistry::Add<BoxCollider, Body>();
}

}
