#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/resources/ResourceLoaderConfig.h"

namespace app {

void RegisterFrameworkComponents()
{
    engine::ComponentRegistry::Add<framework::ResourceLoaderConfig>();
}

}
