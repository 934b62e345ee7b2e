/*
 * Shows the saved diamond count and offers a refill when its button is tapped. The label is
 * rewritten from the save on each change event, so no count is kept here that could go stale.
 */
#include "screens/hud/DiamondRoot.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "game/save/LocalData.h"
#include "game/save/Refills.h"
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
    // The number is written out in full, whereas the coin bar passes its own through NumberUtils.
    diamondCountText->SetText(std::to_string(LocalData::DiamondCount()));
}

void DiamondRoot::OnClickBuyButton()
{
    UIManager::Instance().OpenPanel<RewardPanel>(
        DiamondRefill(Terms::FreeDiamonds, "补充钻石(钻石栏)")); // Refill, diamond bar.
}

}
