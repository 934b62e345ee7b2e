/*
 * Makes the screen layer's components known to templates: the panels, the parts of the HUD, the
 * items within panels, the test screens and the tutorial's guiders. The panels that the Screens
 * port in ScreenWiring.cpp opens are all in this list, and so are CoinRoot and TimePackage, which
 * it reaches without opening a panel. A new panel needs its line here as well as the code that
 * opens it.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/guide/BattleGuiders.h"
#include "screens/guide/HomeGuiders.h"
#include "screens/guide/ShootStayGuider.h"
#include "screens/hud/CoinRoot.h"
#include "screens/hud/DiamondRoot.h"
#include "screens/hud/FitMergeBg.h"
#include "screens/hud/FitScreen.h"
#include "screens/hud/FitShortScreen.h"
#include "screens/hud/GameBannerRoot.h"
#include "screens/hud/LevelProgressBar.h"
#include "screens/hud/Prop.h"
#include "screens/hud/ShootButton.h"
#include "screens/hud/SpeedUpButton.h"
#include "screens/hud/TaskRedPoint.h"
#include "screens/hud/TimePackage.h"
#include "screens/hud/TmpClickText.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/GamePanel.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LimitPanels.h"
#include "screens/panels/LoadingPanel.h"
#include "screens/panels/LowLevelPanel.h"
#include "screens/panels/NewMergePanel.h"
#include "screens/panels/PraisePanels.h"
#include "screens/panels/RewardItem.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/ShopItems.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/SpeedUpPanel.h"
#include "screens/panels/TaskItem.h"
#include "screens/panels/TaskPanel.h"
#include "screens/panels/UnlinePanel.h"
#include "screens/panels/WinPanel.h"
#include "screens/testing/GMPanel.h"
#include "screens/testing/SDKDebugManager.h"
#include "screens/testing/TestScreens.h"

namespace app {

using namespace screens;

// The entries stand in groups and not in alphabetical order, so look through the whole list before
// adding one.
void RegisterScreenComponents()
{
    // The largest group: the home screen with its HUD, the shop, the rewards, the settings and the
    // tasks, and the test screens.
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
    ComponentRegistry::Add<ShopPanel>();
    // The rows of the shop are components in their own right beside the panel. Both come from
    // ShopItems.h.
    ComponentRegistry::Add<ShopRoleItem>();
    ComponentRegistry::Add<ShopPropItem>();
    // The large and the small air drop are two panels from one header, and Screens::OpenAirDrop
    // chooses between them.
    ComponentRegistry::Add<BigAirDropPanel>();
    ComponentRegistry::Add<SmallAirDropPanel>();
    ComponentRegistry::Add<TimePackage>();
    ComponentRegistry::Add<SettingsPanel>();
    ComponentRegistry::Add<SpeedUpPanel>();
    ComponentRegistry::Add<TaskPanel>();
    ComponentRegistry::Add<TaskItem>();
    ComponentRegistry::Add<AndroidPraisePanel>();
    ComponentRegistry::Add<IosPraisePanel>();
    ComponentRegistry::Add<FeedBackPanel>();
    // The developer and test screens are registered in both flavours, since RegisterComponents
    // takes no flavour.
    ComponentRegistry::Add<GMPanel>();
    ComponentRegistry::Add<SDKDebugPanel>();
    ComponentRegistry::Add<SDKDebugManager>();
    ComponentRegistry::Add<TestBanner>();
    ComponentRegistry::Add<TestInsertAdPanel>();
    ComponentRegistry::Add<FitScreen>();
    ComponentRegistry::Add<TmpClickText>();

    // The battle: its panel, the parts of its HUD, and the two panels that end it.
    ComponentRegistry::Add<GamePanel>();
    ComponentRegistry::Add<LevelProgressBar>();
    ComponentRegistry::Add<GameBannerRoot>();
    // GameBanner is a component apart from GameBannerRoot and has no header of its own name above.
    ComponentRegistry::Add<GameBanner>();
    ComponentRegistry::Add<ShootButton>();
    ComponentRegistry::Add<Prop>();
    ComponentRegistry::Add<WinPanel>();
    ComponentRegistry::Add<FailPanel>();

    // Notices that come up over the game. LevelLimitPanel and MergeLimitPanel share LimitPanels.h.
    ComponentRegistry::Add<NewMergePanel>();
    ComponentRegistry::Add<LowLevelPanel>();
    ComponentRegistry::Add<LevelLimitPanel>();
    ComponentRegistry::Add<MergeLimitPanel>();
    ComponentRegistry::Add<UnlinePanel>();

    // The tutorial's guiders, seven types from the three headers in screens/guide.
    ComponentRegistry::Add<FirstStartGuider>();
    ComponentRegistry::Add<SecondStartGuider>();
    ComponentRegistry::Add<BuyButtonGuider>();
    ComponentRegistry::Add<MergeGuider>();
    ComponentRegistry::Add<ShootButtonGuider>();
    ComponentRegistry::Add<BombPropGuider>();
    ComponentRegistry::Add<ShootStayGuider>();
}

}
