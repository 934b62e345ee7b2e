#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterGameComponents()
{
    engine::ComponentRegistry::Add<>();
}

}
