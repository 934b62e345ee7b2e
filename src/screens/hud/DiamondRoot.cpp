#include "screens/hud/DiamondRoot.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameConstant.h"
#include "game/data/Terms.h"
#include "game/save/LocalData.h"
#include "screens/panels/RewardPanel.h"

namespace screens {

void DiamondRoot::ReadFields(Fields& fields)
{
    fields.Need("diamondCountText", diamondCountText);
}

void DiamondRoot::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickBuyButton", &DiamondRoot::OnClickBuyButton);
}

void DiamondRoot::OnCreate()
{
    EventCenter::AddListener(GameEvent::钻石变化, {this, &DiamondRoot::UpdateDiamondCount});
}

void DiamondRoot::UpdateDiamondCount()
{
    diamondCountText->SetText(std::to_string(LocalData::DiamondCount()));
}

void DiamondRoot::OnClickBuyButton()
{
    UIManager::Instance().OpenPanel<RewardPanel>(
        RewardPanelData{.rewardDatas = {{RewardType::钻石, GameConstant::DiamondCountByAds}},
                        .titleDesc = Localization::Translate(Terms::FreeDiamonds),
                        .buttonType = RewardButtonType::广告领取,
                        .source = "补充钻石(钻石栏)"}); // Refill, diamond bar.
}

}
