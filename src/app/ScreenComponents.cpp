#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/hud/CoinRoot.h"
#include "screens/hud/DiamondRoot.h"
#include "screens/hud/FitMergeBg.h"
#include "screens/hud/FitShortScreen.h"
#include "screens/hud/SpeedUpButton.h"
#include "screens/hud/TaskRedPoint.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LoadingPanel.h"
#include "screens/panels/RewardItem.h"
#include "screens/panels/RewardPanel.h"

namespace app {

using namespace screens;

void RegisterScreenComponents()
{
    ComponentRegistry::Add<CoinRoot>();
    ComponentRegistry::Add<DiamondRoot>();
    ComponentRegistry::Add<FitMergeBg>();
    ComponentRegistry::Add<FitShortScreen>();
    ComponentRegistry::Add<SpeedUpButton>();
    ComponentRegistry::Add<TaskRedPoint>();
    ComponentRegistry::Add<HomePanel>();
    ComponentRegistry::Add<LoadingPanel>();
    ComponentRegistry::Add<RewardItem>();
    ComponentRegistry::Add<RewardPanel>();
}

}
