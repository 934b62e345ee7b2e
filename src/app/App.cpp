#include "app/App.h"

#include "app/Components.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace app {

void RegisterComponents()
{
    RegisterDeviceComponents();
    RegisterFrameworkComponents();
    RegisterGameComponents();
    RegisterSdkComponents();
    RegisterScreenComponents();
}

void Launch(Flavour /*flavour*/)
{
    RegisterComponents();
    engine::Scene::Current().Load(engine::Assets::Need<engine::Template>("Scenes/Start"));
}

}
