#include "app/Wiring.h"
#include "framework/ui/UIManager.h"
#include "game/Ports.h"
#include "game/save/RewardData.h"
#include "screens/hud/CoinRoot.h"
#include "screens/hud/TimePackage.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LoadingPanel.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/ShopPanel.h"

namespace app {
namespace {

using namespace screens;

class Screens final : public ScreenPort {
    void OpenLoading() override { UIManager::Instance().OpenPanel<LoadingPanel>(); }

    void OpenHome(bool needAni) override { UIManager::Instance().OpenPanel<HomePanel>(needAni); }

    void OpenReward(RewardPanelData offer) override { UIManager::Instance().OpenPanel<RewardPanel>(std::move(offer)); }

    Vec2 CoinFlyPoint() const override
    {
        return UIManager::Instance().GetNode().At("CoinRoot/Bg/FlyCoinPoint").Position();
    }

    void OnCoinsArrived(const BigInt& count) override
    {
        UIManager::Instance().GetNode().GetInChildren<CoinRoot>().SpawnCoinFlyText(count);
    }

    BattleHud& OpenBattleHud() override { throw Error("There is no battle HUD."); }

    void OpenWin() override {}

    void OpenFail() override {}

    void OpenNewHero(int /*level*/) override {}

    void ShowOfflineNotice(bool /*show*/) override {}

    void OpenAirDrop(bool isBig) override
    {
        if (isBig)
            UIManager::Instance().OpenPanel<BigAirDropPanel>();
        else
            UIManager::Instance().OpenPanel<SmallAirDropPanel>();
    }

    void OpenPropShop(PropType type) override
    {
        UIManager::Instance().OpenPanel<ShopPanel>(ShopPage::道具页).SetGuideProp(type);
    }

    Vec2 PackageFlyPoint() const override
    {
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
