#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "framework/audio/SoundManager.h"

namespace app {

void RegisterFrameworkComponents()
{
    engine::ComponentRegistry::Add<framework::ResourceLoaderConfig>();
    engine::ComponentRegistry::Add<framework::SoundManager>();
    engine::ComponentRegistry::Add<>();
}

}
