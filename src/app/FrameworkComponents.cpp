/*
 * Makes the framework layer's components known to templates: pools, buttons, toasts, the top menu,
 * the panel manager, resources and sound. The list is kept by hand, one line to a type.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/audio/SoundManager.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "framework/samples/Demo_Await_Async.h"
#include "framework/samples/Demo_Callback.h"
#include "framework/samples/Demo_Coroutine.h"
#include "framework/samples/TestUI.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/Toast.h"
#include "framework/ui/TopMenu.h"
#include "framework/ui/UIManager.h"

namespace app {

void RegisterFrameworkComponents()
{
    engine::ComponentRegistry::Add<framework::Pool>();
    engine::ComponentRegistry::Add<framework::PoolManager>();
    engine::ComponentRegistry::Add<framework::ButtonBase>();
    engine::ComponentRegistry::Add<framework::Toast>();
    // ToastManager has no header of its own name above; it comes in with another.
    engine::ComponentRegistry::Add<framework::ToastManager>();
    engine::ComponentRegistry::Add<framework::TopMenu>();
    engine::ComponentRegistry::Add<framework::UIManager>();
    engine::ComponentRegistry::Add<framework::ResourceLoaderConfig>();
    // The samples are registered like the rest, whatever the flavour, since RegisterComponents is
    // not told which one is running.
    engine::ComponentRegistry::Add<framework::Demo_Await_Async>();
    engine::ComponentRegistry::Add<framework::Demo_Callback>();
    engine::ComponentRegistry::Add<framework::Demo_Coroutine>();
    engine::ComponentRegistry::Add<framework::TestUI>();
    engine::ComponentRegistry::Add<framework::SoundManager>();
}

}
