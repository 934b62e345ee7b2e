/*
 * Moves the saved level on in OnInit, then waits for the player to pick a reward or skip. A pick
 * goes from its button through RequestVideo to GetReward, which runs once AdsController grants the
 * video and opens a RewardPanel. When that dialog closes, ReturnHome reports the choice and
 * leaves. Skipping reaches ReturnHome without a dialog.
 */
#include "screens/panels/WinPanel.h"

#include "engine/scene/Fields.h"
#include "engine/text/Localization.h"
#include "framework/audio/AudioManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/LimitPanels.h"
#include "screens/panels/RewardPanel.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

constexpr float SecondsBeforeSkip = 1;
constexpr std::string_view SkipPlacement = "胜利页面"; // The win screen.

// "One reward of three": props, diamonds, coins.
std::string_view PlacementOf(WinRewardType type)
{
    if (type == WinRewardType::随机道具)
        return "3选1奖励道具";
    return type == WinRewardType::钻石 ? "3选1奖励钻石" : "3选1奖励金币";
}

// Random props are offered as three entries of one each, not as one entry of three. Diamonds carry
// their full count in a single entry.
RewardPanelData OfferOf(WinRewardType type)
{
    RewardPanelData offer;
    offer.titleDesc = Localization::Translate(Terms::Rewards);
    if (type == WinRewardType::随机道具)
        offer.rewardDatas.assign(3, {RewardType::随机道具, 1});
    else if (type == WinRewardType::钻石)
        offer.rewardDatas.emplace_back(RewardType::钻石, GameConstant::DiamondCountByAds);
    else
        offer.rewardDatas.emplace_back(RewardType::大量金币, 1);
    return offer;
}

}

void WinPanel::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickPropButton", &WinPanel::OnClickPropButton);
    handlers.Add("OnClickDiamondButton", &WinPanel::OnClickDiamondButton);
    handlers.Add("OnClickCoinButton", &WinPanel::OnClickCoinButton);
    handlers.Add("OnClickSkipButton", &WinPanel::OnClickSkipButton);
    handlers.Add("PlayRewardEnterAudio", &WinPanel::PlayRewardEnterAudio);
}

void WinPanel::OnInit()
{
    ResultPanel::OnInit();
    // With `useEditerLevel` set, the saved progress is left alone. Otherwise a saved level of 7 is
    // set to 8, and the analytics property is read back only after that.
    if (!GameManager::Instance().useEditerLevel) {
        LocalData::SetGameLevel(LocalData::GameLevel() + 1);
        AnalyticsController::SetCurrentLevelProperty(LocalData::GameLevel());
    }
    AudioManager::Instance().Play(AudioName::胜利界面);
    Timer::SetTimeout(SecondsBeforeSkip, {this, [this] { skipButtonRoot->SetActive(true); }});
}

void WinPanel::OnShow(const PanelArgs& /*para*/)
{
    ShowResult(-0.3f);
    for (const WinRewardType type : {WinRewardType::随机道具, WinRewardType::钻石, WinRewardType::金币})
        AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, PlacementOf(type));
    AdsController::ForeseeRewardAd();
}

void WinPanel::PlayRewardEnterAudio()
{
    AudioManager::Instance().Play(AudioName::展示奖励);
}

void WinPanel::OnClickPropButton()
{
    RequestVideo(WinRewardType::随机道具);
}

void WinPanel::OnClickDiamondButton()
{
    RequestVideo(WinRewardType::钻石);
}

void WinPanel::OnClickCoinButton()
{
    RequestVideo(WinRewardType::金币);
}

void WinPanel::OnClickSkipButton()
{
    PlayInsertAdIfDue(SkipPlacement);
    ReturnHome();
}

// Asking changes no state here: `selectReward` is set only when the callback runs, so a player who
// got no video can still pick another reward.
void WinPanel::RequestVideo(WinRewardType type)
{
    AdsController::PlayRewardAd({this, [this, type] { Run(GetReward(type)); }}, PlacementOf(type));
}

Task<> WinPanel::GetReward(WinRewardType type)
{
    // One win pays one reward, however many videos were asked for.
    if (selectReward != WinRewardType::无)
        co_return;

    // Set before the wait below, so that a second callback arriving while the dialog is open
    // returns at once.
    selectReward = type;
    RewardPanel& dialog = UIManager::Instance().OpenPanel<RewardPanel>(OfferOf(type));
    co_await dialog.IsClosed();
    ReturnHome();
}

void WinPanel::ReturnHome()
{
    GameManager& game = GameManager::Instance();
    AnalyticsController::UploadWinPanelSelectRewardEvent(level, NameOf(selectReward));
    Close();
    game.GoToHome(game.level > 1);

    // Compares the panel's `level`, since OnInit may already have raised the saved one. The flag
    // is saved before the panel opens, which keeps it to a single showing.
    if (level == GameConstant::MaxGameLevel && !LocalData::GetIsShowedLevelLimitPanel()) {
        LocalData::SetIsShowedLevelLimitPanel();
        UIManager::Instance().OpenPanel<LevelLimitPanel>();
    }
}

}
