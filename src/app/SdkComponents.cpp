#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace app {

void RegisterSdkComponents()
{
    engine::ComponentRegistry::Add<>();
}

}
