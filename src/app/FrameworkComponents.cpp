#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterFrameworkComponents()
{
    engine::ComponentRegistry::Add<>();
}

}
