/*
 * Applies the run mode read from the scene, then adds the SDK manager and draws the test group.
 * The log filter and the debug console come first, so that they are in place when the services
 * start.
 */
#include "sdk/startup/GameConfig.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/resources/ResourceLoaderConfig.h"
#include "game/save/ABTestController.h"

namespace sdk {
namespace {

void AddBeside(const Node& node, std::string_view templateName)
{
    Assets::Need<Template>(templateName).Instantiate(node.Parent()).name = templateName;
}

}

void GameConfig::ReadFields(Fields& fields)
{
    fields.Read("runMode", runMode);
    fields.Read("haveAd", haveAd);
}

void GameConfig::OnCreate()
{
    if (runMode == RunMode::Release) {
        // Overrides what ReadFields found, so the scene's haveAd counts in the debug run mode
        // alone.
        haveAd = true;
        ResourceLoaderConfig::Instance().IsEditorLoadAsset = false;
        Log::SetFilter(LogLevel::Error);
    } else {
        Log::SetFilter(LogLevel::Info);
        AddDebugConsole();
    }
    AddSDKManager();
    ABTestController::InitGroup();
}

void GameConfig::AddDebugConsole() const
{
    AddBeside(GetNode(), "LogConsole");
}

void GameConfig::AddSDKManager() const
{
    AddBeside(GetNode(), "SDKManager");
}

}
