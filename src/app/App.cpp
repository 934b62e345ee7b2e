/*
 * Takes a fresh engine to its start scene. Launch registers the components, fills the ports, sets
 * the game's default values and loads the scene last, so that all of these are in place when its
 * template is loaded.
 */
#include "app/App.h"

#include "app/Components.h"
#include "app/Wiring.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/data/GameConstant.h"

namespace app {

void RegisterComponents()
{
    RegisterDeviceComponents();
    RegisterFrameworkComponents();
    RegisterGameComponents();
    RegisterSdkComponents();
    RegisterScreenComponents();
}

void Launch(Flavour flavour)
{
    RegisterComponents();
    WireTables();
    WireSdk();
    WireScreens();
    WireTutorial();

    game::GameConstant::SetDefaultValue();
    // The flavour decides nothing else here: components and ports are the same for both.
    const char* scene = flavour == Flavour::Debug ? "Scenes/DebugStart" : "Scenes/Start";
    engine::Scene::Current().Load(engine::Assets::Need<engine::Template>(scene));
}

}
