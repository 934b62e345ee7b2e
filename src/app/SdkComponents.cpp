/*
 * Makes the SDK layer's components known to templates: attribution, the two configurations, the
 * log console and the SDK manager. They are registered whatever the flavour, the console included.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "sdk/analytics/AFManager.h"
#include "sdk/config/OnLineConfig.h"
#include "sdk/startup/GameConfig.h"
#include "sdk/startup/LogConsole.h"
#include "sdk/startup/SDKManager.h"

namespace app {

void RegisterSdkComponents()
{
    engine::ComponentRegistry::Add<sdk::AFManager>();
    engine::ComponentRegistry::Add<sdk::GameConfig>();
    engine::ComponentRegistry::Add<sdk::LogConsole>();
    engine::ComponentRegistry::Add<sdk::OnLineConfig>();
    engine::ComponentRegistry::Add<sdk::SDKManager>();
}

}
