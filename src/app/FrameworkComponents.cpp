#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/SoundManager.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "framework/samples/Demo_Await_Async.h"
#include "framework/samples/Demo_Callback.h"
#include "framework/samples/Demo_Coroutine.h"
#include "framework/samples/TestUI.h"

namespace app {

void RegisterFrameworkComponents()
{
    engine::ComponentRegistry::Add<framework::ResourceLoaderConfig>();
    engine::ComponentRegistry::Add<framework::Demo_Await_Async>();
    engine::ComponentRegistry::Add<framework::Demo_Callback>();
    engine::ComponentRegistry::Add<framework::Demo_Coroutine>();
    engine::ComponentRegistry::Add<framework::TestUI>();
    engine::ComponentRegistry::Add<framework::SoundManager>();
    engine::ComponentRegistry::Add<>();
}

}
