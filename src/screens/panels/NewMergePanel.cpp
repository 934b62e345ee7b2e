/*
 * Presents a newly merged hero and pays its unlock reward in diamonds once a video has been
 * watched. The level passed to OnShow drives everything: ShowHero turns it into the rig, the texts
 * and rewardCount, and OnClose uses it to decide whether the final congratulation follows. Foresee
 * takes the same path through ShowHero on a dormant copy.
 */
#include "screens/panels/NewMergePanel.h"

#include "engine/draw/DrawAhead.h"
#include "engine/rig/RigData.h"
#include "engine/rig/RigGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/data/GlobalExcelData.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/LimitPanels.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

constexpr std::string_view Placement = "新角色奖励"; // The reward for a new hero.

}

// The hero is shown in a copy that is never shown.
void NewMergePanel::Foresee(int heroLevel)
{
    // Loading and filling the copy serves only the renderer, so the work is skipped when nothing
    // is listening.
    if (!DrawAhead::IsListening())
        return;
    NewMergePanel& copy = ResourceLoader::LoadPanel("NewMergePanel")->Dormant().Get<NewMergePanel>();
    // ShowHero reads the level from the member, so it has to be set first.
    copy.level = heroLevel;
    copy.ShowHero();
    DrawAhead::Tree(copy.GetNode());
    // The top hero's dialog is followed by MergeLimitPanel, so that panel is readied too.
    if (heroLevel == GameConstant::MaxMergeLevel)
        UIManager::ForeseePanel<MergeLimitPanel>();
}

void NewMergePanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("spine", spine);
    fields.Need("levelText", levelText);
    fields.Need("rewardText", rewardText);
    fields.Need("lighting", lighting);
}

void NewMergePanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickVideoButton", &NewMergePanel::OnClickVideoButton);
}

void NewMergePanel::OnShow(const PanelArgs& para)
{
    DialogMotion::Fit(GetNode(), -0.5f, -0.2f);
    DialogMotion::TurnLight(*lighting, Clock::Scaled);
    // The first argument must hold exactly an int; an empty list or another type throws.
    level = std::any_cast<int>(para.at(0));
    ShowHero();

    GameManager::Instance().ChangeHomePlayer();
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, Placement);
    AdsController::ForeseeRewardAd();
    AnalyticsController::UploadMergeRoleEvent(level);
    AudioManager::Instance().Play(AudioName::合成新角色);
}

void NewMergePanel::ShowHero()
{
    // This sets the amount that is shown and later paid, so the text and the payment agree. The
    // table needs a row for the level, because the result is dereferenced unchecked.
    rewardCount = GlobalExcelData::GetShopCameraConfigByLevel(level)->UnlockReward;
    spine->Player().SetRig(ResourceLoader::LoadSpineDataAsset(level));
    levelText->SetText(fmt::format("Lv.{}", level));
    rewardText->SetText(fmt::format("+{}", rewardCount));
}

void NewMergePanel::OnClickVideoButton()
{
    AudioManager::Instance().Play(AudioName::领取奖励);
    AdsController::PlayRewardAd({this, &NewMergePanel::OnVideoPlaySuccess}, Placement);
}

void NewMergePanel::OnVideoPlaySuccess()
{
    // Taking the reward out of the member leaves 0 behind, so a second success call would add
    // nothing.
    LocalData::SetDiamondCount(LocalData::DiamondCount() + std::exchange(rewardCount, 0));
    ToastManager::ShowToast(Localization::Translate(Terms::RewardReceived));
    Close();
}

void NewMergePanel::OnClose()
{
    PanelBase::OnClose();
    // The check sits in OnClose so that the congratulation follows whether or not the video was
    // watched.
    if (level == GameConstant::MaxMergeLevel)
        UIManager::Instance().OpenPanel<MergeLimitPanel>();
}

}
