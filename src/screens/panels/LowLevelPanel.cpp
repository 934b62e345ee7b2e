/*
 * Shows which hero level is advised for the coming level and lets the player fight regardless.
 * OnShow and Foresee both fill the dialog through Recommend, so what is readied ahead matches what
 * is later shown for the same level.
 */
#include "screens/panels/LowLevelPanel.h"

#include "engine/draw/DrawAhead.h"
#include "engine/rig/RigData.h"
#include "engine/rig/RigGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameUtils.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/HomePanel.h"

namespace screens {

void LowLevelPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("recommendedLevelText", recommendedLevelText);
    fields.Need("spine", spine);
}

void LowLevelPanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickFightButton", &LowLevelPanel::OnClickFightButton);
}

// The advice is given in a copy that is never shown.
void LowLevelPanel::Foresee(int level)
{
    const LowLevelPanel& copy = ResourceLoader::LoadPanel("LowLevelPanel")->Dormant().Get<LowLevelPanel>();
    copy.Recommend(level);
    // The copy must be filled before this call, which hands over the tree as it then stands.
    DrawAhead::Tree(copy.GetNode());
}

void LowLevelPanel::OnShow(const PanelArgs& /*para*/)
{
    DialogMotion::Unfold(DialogMotion::Fit(GetNode(), -0.3f), DialogMotion::Snappy);
    DialogMotion::TurnLight(GetNode().At("Bg/Lighting"), Clock::Scaled);
    Recommend(GameManager::Instance().level);
}

// In the first levels, the hero that is recommended has the level's own number.
void LowLevelPanel::Recommend(int level) const
{
    spine->Player().SetRig(ResourceLoader::LoadSpineDataAsset(level));
    spine->Player().SetTimeScale(GameUtils::GetHeroMoveSpeed(level));
    recommendedLevelText->SetTerm(Terms::RecommendedLevel, level);
}

void LowLevelPanel::OnClickFightButton()
{
    // StartGame is called directly because the home panel's own start handler would repeat the
    // hero check and open this warning again. If no home panel is showing, the tap only closes the
    // dialog.
    if (auto* home = UIManager::Instance().GetShowingPanel<HomePanel>())
        home->StartGame();
    Close();
}

}
