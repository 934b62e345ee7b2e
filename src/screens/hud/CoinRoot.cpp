/*
 * Keeps two labels in step with the saved coins and the board's earnings. Both are redrawn from
 * their sources when an event fires, and once in OnStart so that they don't wait for one. The
 * speed-up is instead polled in Update, which redraws the rate only when the remembered flag
 * flips. Entering home or a level just shows or hides the rate label; its text goes on being
 * updated while it is hidden.
 */
#include "screens/hud/CoinRoot.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/UIManager.h"
#include "framework/util/NumberUtils.h"
#include "game/battle/EffectFactory.h"
#include "game/data/Terms.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "game/save/Refills.h"
#include "screens/hud/Pulse.h"
#include "screens/panels/RewardPanel.h"

namespace screens {

void CoinRoot::ReadFields(Fields& fields)
{
    fields.Need("coinCountText", coinCountText);
    fields.Need("coinProfitText", coinProfitText);
    fields.Need("coinIcon", coinIcon);
    fields.Need("flyTextRoot", flyTextRoot);
}

void CoinRoot::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickBuyButton", &CoinRoot::OnClickBuyButton);
}

void CoinRoot::OnCreate()
{
    EventCenter::AddListener(GameEvent::金币变化, {this, &CoinRoot::UpdateCoinCount});
    EventCenter::AddListener(GameEvent::场上合成状态变化, {this, &CoinRoot::UpdateCoinProfit});
    EventCenter::AddListener(GameEvent::进入首页, {this, &CoinRoot::ShowProfit});
    EventCenter::AddListener(GameEvent::进入关卡, {this, &CoinRoot::HideProfit});
}

void CoinRoot::OnStart()
{
    UpdateCoinCount();
    UpdateCoinProfit();
}

// No event tells of a speed-up's start or end.
void CoinRoot::Update()
{
    // The flag starts false, so a speed-up that is already running is noticed on the first Update,
    // which then doubles the rate that OnStart drew.
    if (isSpeedUp != (LocalData::SpeedUpTime() > 0)) {
        isSpeedUp = !isSpeedUp;
        UpdateCoinProfit();
    }
}

void CoinRoot::UpdateCoinCount()
{
    coinCountText->SetText(NumberUtils::BigIntegerToShowString(LocalData::CoinCount()));
}

void CoinRoot::UpdateCoinProfit()
{
    // The flag must be up to date before this runs, as Update sees to: a total of 50 gives 100
    // while it is set.
    const BigInt profit = MergeManager::Instance().GetTotalCoinProfit() * (isSpeedUp ? 2 : 1);
    coinProfitText->SetText(NumberUtils::BigIntegerToShowString(profit) + "/s");
}

void CoinRoot::ShowProfit()
{
    coinProfitText->GetNode().SetActive(true);
}

void CoinRoot::HideProfit()
{
    coinProfitText->GetNode().SetActive(false);
}

void CoinRoot::SpawnCoinFlyText(const BigInt& bigInteger)
{
    Pulse(coinIcon->GetNode());
    EffectFactory::SpawnCoinFlyText(bigInteger, *flyTextRoot, 0.3f);
}

void CoinRoot::OnClickBuyButton()
{
    UIManager::Instance().OpenPanel<RewardPanel>(CoinRefill(Terms::FreeCoins, "补充金币(金币栏)")); // Refill, coin bar.
}

}
