/*
 * Supplies the common parts of a result screen. OnInit takes the level and hides the skip button,
 * ShowResult fills the texts and prepares an ad, and PlayInsertAdIfDue plays it if the level calls
 * for one.
 */
#include "screens/panels/ResultPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/util/NumberUtils.h"
#include "game/flow/GameManager.h"
#include "game/save/ABTestController.h"
#include "screens/hud/LevelLabel.h"
#include "screens/panels/DialogMotion.h"
#include "sdk/ads/AdsController.h"

namespace screens {

void ResultPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("levelText", levelText);
    fields.Need("coinText", coinText);
    fields.Need("skipButtonRoot", skipButtonRoot);
}

void ResultPanel::OnInit()
{
    // The level is copied once, so the label and the ad check agree even if GameManager's level
    // changes meanwhile.
    level = GameManager::Instance().level;
    skipButtonRoot->SetActive(false);
}

void ResultPanel::ShowResult(float fitFactor)
{
    DialogMotion::Fit(GetNode(), fitFactor, -0.2f);
    levelText->SetText(LevelLabel(level));
    coinText->SetText(NumberUtils::BigIntegerToShowString(GameManager::Instance().gamingCoins));
    AdsController::ForeseeInsertAd(); // A skip may bring one.
}

void ResultPanel::PlayInsertAdIfDue(std::string_view placement) const
{
    if (ABTestController::GetCurrentLevelNeedPlayInsertAd(level))
        AdsController::PlayInsertAd(placement);
}

}
