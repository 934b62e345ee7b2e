#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterDeviceComponents()
{
    engine::ComponentRegistry::Add<>();
}

}
