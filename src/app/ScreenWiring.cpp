/*
 * Lets the game layer open screens without knowing their types. The game calls a ScreenPort, and
 * the Screens class here turns each call into one on the UIManager or on a part of the HUD. It
 * keeps no state: panels and nodes are looked up at each call, so nothing held here can go stale
 * when a panel closes.
 */
#include "app/Wiring.h"
#include "framework/ui/UIManager.h"
#include "game/Ports.h"
#include "game/save/RewardData.h"
#include "screens/hud/CoinRoot.h"
#include "screens/hud/TimePackage.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/GamePanel.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LoadingPanel.h"
#include "screens/panels/NewMergePanel.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/UnlinePanel.h"
#include "screens/panels/WinPanel.h"

namespace app {
namespace {

using namespace screens;

// The overrides are private, so they can be called through ScreenPort alone.
class Screens final : public ScreenPort {
    void OpenLoading() override { UIManager::Instance().OpenPanel<LoadingPanel>(); }

    void OpenHome(bool needAni) override { UIManager::Instance().OpenPanel<HomePanel>(needAni); }

    void OpenReward(RewardPanelData offer) override { UIManager::Instance().OpenPanel<RewardPanel>(std::move(offer)); }

    Vec2 CoinFlyPoint() const override
    {
        // The path starts at the UIManager's node and must match the names in its template.
        // Renaming a node there breaks this line without any word from the compiler.
        return UIManager::Instance().GetNode().At("CoinRoot/Bg/FlyCoinPoint").Position();
    }

    void OnCoinsArrived(const BigInt& count) override
    {
        UIManager::Instance().GetNode().GetInChildren<CoinRoot>().SpawnCoinFlyText(count);
    }

    // The game sees the panel as a BattleHud, so GamePanel must go on deriving from it. The
    // reference is to the open panel itself.
    BattleHud& OpenBattleHud() override { return UIManager::Instance().OpenPanel<GamePanel>(); }

    void OpenWin() override { UIManager::Instance().OpenPanel<WinPanel>(); }

    void OpenFail() override { UIManager::Instance().OpenPanel<FailPanel>(); }

    void OpenNewHero(int level) override { UIManager::Instance().OpenPanel<NewMergePanel>(level); }

    // May be called with the same value again and again: a notice that already shows is not opened
    // a second time.
    void ShowOfflineNotice(bool show) override
    {
        UIManager& panels = UIManager::Instance();
        if (!show)
            panels.ClosePanel<UnlinePanel>();
        else if (!panels.IsPanelShowing<UnlinePanel>())
            panels.OpenPanel<UnlinePanel>();
    }

    void OpenAirDrop(bool isBig) override
    {
        if (isBig)
            UIManager::Instance().OpenPanel<BigAirDropPanel>();
        else
            UIManager::Instance().OpenPanel<SmallAirDropPanel>();
    }

    void OpenPropShop(PropType type) override
    {
        // OpenPanel returns the panel, so the prop to point at is set after the page has been
        // opened.
        UIManager::Instance().OpenPanel<ShopPanel>(ShopPage::道具页).SetGuideProp(type);
    }

    Vec2 PackageFlyPoint() const override
    {
        // Another path from the UIManager's node, bound to the template's names like the one in
        // CoinFlyPoint.
        return UIManager::Instance().GetNode().At("TimePackage/ItemRoot").Position();
    }

    void OnPackageArrived() override { TimePackage::Instance().AddCount(); }
};

}

void WireScreens()
{
    ProvideDefault<ScreenPort, Screens>();
}

}
