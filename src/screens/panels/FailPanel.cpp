/*
 * Counts down after a defeat, offering a revival by video until the time is up and a way home
 * afterwards. OnInit sets the clock, OnShow puts up the offer, and Update runs the clock and swaps
 * the buttons when it reaches zero. A finished video and the skip button are the two ways here
 * that close the panel, and both Update and the video's callback do nothing once it has closed.
 */
#include "screens/panels/FailPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "game/battle/Hero.h"
#include "game/flow/GameManager.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

// Shared by the event for the shown button and by the video itself, so both are reported under one
// name.
constexpr std::string_view RevivePlacement = "复活";   // Revive.
constexpr std::string_view SkipPlacement = "失败页面"; // The fail screen.

}

void FailPanel::ReadFields(Fields& fields)
{
    ResultPanel::ReadFields(fields);
    fields.Need("countDownRoot", countDownRoot);
    fields.Need("countDownFillImage", countDownFillImage);
    fields.Need("countDownText", countDownText);
    fields.Need("reviveButtonRoot", reviveButtonRoot);
    fields.Read("countDownTime", countDownTime);
}

void FailPanel::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickReviveButton", &FailPanel::OnClickReviveButton);
    handlers.Add("OnClickSkipButton", &FailPanel::OnClickSkipButton);
}

void FailPanel::OnInit()
{
    ResultPanel::OnInit();
    timeRemaining = static_cast<float>(countDownTime);
    countDownFillImage->SetFillAmount(1);
}

void FailPanel::OnShow(const PanelArgs& /*para*/)
{
    ShowResult(-0.5f);
    OfferRevive(true);
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, RevivePlacement);
    AdsController::ForeseeRewardAd();
}

void FailPanel::OfferRevive(bool value) const
{
    countDownRoot->SetActive(value);
    reviveButtonRoot->SetActive(value);
    skipButtonRoot->SetActive(!value);
}

void FailPanel::Update()
{
    // Zero is the end state. The clamp below reaches it exactly, so the buttons are swapped and
    // the fail sound is played in one frame only.
    if (timeRemaining == 0 || HasClosed())
        return;

    timeRemaining = std::max(timeRemaining - Time::Delta(), 0.0f);
    if (timeRemaining == 0) {
        OfferRevive(false);
        AudioManager::Instance().Play(AudioName::失败界面);
    }

    const int second = FloorToInt(timeRemaining);
    countDownText->SetText(std::to_string(second));
    // The fraction fills the ring: at 2.75 seconds the text is 2 and the ring is at 0.75, so it
    // empties once a second.
    countDownFillImage->SetFillAmount(timeRemaining - static_cast<float>(second));
    // From 4 seconds, the first frame already floors to 3 and ticks. The last tick comes on
    // falling below 1; reaching 0 from there leaves the second at 0 and adds none.
    if (std::exchange(lastSecond, second) != second)
        AudioManager::Instance().Play(AudioName::倒计时);
}

void FailPanel::OnClickReviveButton()
{
    AdsController::PlayRewardAd({this, &FailPanel::OnVideoPlaySuccess}, RevivePlacement);
}

// The free repel wave gives the hero room to get up.
void FailPanel::OnVideoPlaySuccess()
{
    // The video reports back later, when the panel may be gone. While it is open the reward
    // counts, even if the countdown has ended meanwhile.
    if (HasClosed())
        return;

    GameManager::Instance().UseProp(PropType::击退波);
    GameManager::Instance().Revive();
    Close();
}

void FailPanel::OnClickSkipButton()
{
    GameManager& game = GameManager::Instance();
    PlayInsertAdIfDue(SkipPlacement);
    game.UploadLevelFailEvent();
    Close();
    game.GoToHome(false);
    game.player->Revive(false);
}

}
