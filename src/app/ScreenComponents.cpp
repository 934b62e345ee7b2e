#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterScreenComponents()
{
    engine::ComponentRegistry::Add<>();
}

}
