/*
 * Shows the board's coin income beside its double and offers extra speed-up time for a video.
 * OnShow reads the income once and fills the texts; a click passes the placement and the success
 * callback to the VideoOffer, and the callback adds the time to the saved total. The doubling here
 * is only for display: what a finished video changes is the saved time.
 */
#include "screens/panels/SpeedUpPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Toast.h"
#include "framework/util/NumberUtils.h"
#include "game/data/GameConstant.h"
#include "game/data/Terms.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/DialogMotion.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

constexpr std::string_view Placement = "加速收益"; // Speeding up the income.

}

void SpeedUpPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("originProfitText", originProfitText);
    fields.Need("targetProfitText", targetProfitText);
    fields.Need("rewardTimeText", rewardTimeText);
}

void SpeedUpPanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickVideoButton", &SpeedUpPanel::OnClickVideoButton);
}

void SpeedUpPanel::OnShow(const PanelArgs& /*para*/)
{
    FitScreen();
    // Kept in a field, so that both texts come from one reading and the second is just twice the
    // first.
    totalProfit = MergeManager::Instance().GetTotalCoinProfit();
    originProfitText->SetText(NumberUtils::BigIntegerToShowString(totalProfit) + "/s");
    targetProfitText->SetText(NumberUtils::BigIntegerToShowString(totalProfit * 2) + "/s");
    rewardTimeText->SetText(fmt::format("+{}s", GameConstant::SpeedUpRewardTime));

    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, Placement);
    // Called as the dialog opens, ahead of any click on the video button.
    AdsController::ForeseeRewardAd();
    AudioManager::Instance().Play(AudioName::展示奖励);
}

void SpeedUpPanel::FitScreen()
{
    DialogMotion::Unfold(DialogMotion::Fit(GetNode(), -0.3f), DialogMotion::Gentle);
}

void SpeedUpPanel::OnClickVideoButton()
{
    // The callback is static, as it touches only saved data, sound and toasts, and nothing of this
    // panel.
    offer.Play(*this, Placement, OnVideoPlaySuccess);
}

void SpeedUpPanel::OnVideoPlaySuccess()
{
    AudioManager::Instance().Play(AudioName::加速收益);
    ToastManager::ShowToast(Localization::Translate(Terms::SpeedUpStarted));
    // Added to the time still saved, not put in its place: with 20 left, the new total is 20 plus
    // the reward.
    LocalData::SetSpeedUpTime(LocalData::SpeedUpTime() + GameConstant::SpeedUpRewardTime);
}

}
