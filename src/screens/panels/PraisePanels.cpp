/*
 * Asks for a star rating in two ways that share the helpers for wiring and lighting the stars. On
 * the Android panel a tap only stores the choice, and the submit button acts on it; on the iOS
 * panel the tap itself reports the rating and closes the panel. In both, four stars or more open
 * the store review. Only the Android panel goes on to a diamond offer or the feedback form.
 */
#include "screens/panels/PraisePanels.h"

#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/RewardPanel.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/native/NativeController.h"

namespace screens {
namespace {

constexpr int FewestStarsForReview = 4;

template <class Panel>
void ListenToStars(Panel& panel, const Node& starNode)
{
    // Each listener captures its own index by value, so the third star reports 2. The signal is
    // emptied first; otherwise a panel shown twice would handle one tap twice.
    for (int index = 0; index < starNode.ChildCount(); ++index) {
        Signal<>& click = starNode.Child(index).Get<ButtonBase>().onClick;
        click = {}; // Of an earlier showing.
        click.Add({&panel, [&panel, index] { panel.OnStarBtnClick(index); }});
    }
}

void LightStars(const Node& starNode, int count)
{
    // Marks below the count are lit and the rest put out, so a lower choice also clears higher
    // stars. A count of 3 lights indices 0 to 2.
    for (int index = 0; index < starNode.ChildCount(); ++index)
        starNode.Child(index).Child(0).SetActive(index < count);
}

}

void AndroidPraisePanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("starNode", starNode);
    fields.Need("rewardLight", rewardLight);
    fields.Need("rewardText", rewardText);
    fields.Read("diamondCount", diamondCount);
    fields.Read("startCount", startCount);
}

void AndroidPraisePanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickSubmitButton", &AndroidPraisePanel::OnClickSubmitButton);
}

void AndroidPraisePanel::OnShow(const PanelArgs& para)
{
    FitScreen();
    PanelBase::OnShow(para);
    AnalyticsController::UploadOpenPraisePanelEvent();
    // Set on showing, not on submitting, so leaving without an answer still counts as having been
    // asked.
    SDKLocalData::SetIsPraised(true);

    DialogMotion::TurnLight(*rewardLight, Clock::Unscaled);
    rewardText->SetText(fmt::format("+{}", diamondCount));
    ListenToStars(*this, *starNode);
}

void AndroidPraisePanel::FitScreen()
{
    DialogMotion::PopIn(DialogMotion::Fit(GetNode(), -0.5f, -0.125f), 0.6f, 0.173f);
}

void AndroidPraisePanel::OnStarBtnClick(int index)
{
    // Until a star is tapped, startCount keeps its default of 5 or the value read from the fields,
    // and submitting sends that.
    startCount = index + 1;
    LightStars(*starNode, startCount);
}

void AndroidPraisePanel::OnClickSubmitButton()
{
    AnalyticsController::UploadClosePraisePanelEvent(startCount);
    // Four or five stars take this branch; one to three lead to the feedback form.
    if (startCount >= FewestStarsForReview) {
        NativeController::OpenReview();
        RewardPanelData offer;
        // The diamonds are only offered here; RewardPanel pays them out. The amount is the same
        // diamondCount that rewardText promised.
        offer.rewardDatas = {{RewardType::钻石, diamondCount}};
        offer.titleDesc = Localization::Translate(Terms::Rewards);
        UIManager::Instance().OpenPanel<RewardPanel>(std::move(offer));
    } else {
        UIManager::Instance().OpenPanel<FeedBackPanel>();
    }
    Close();
}

void IosPraisePanel::OnInit()
{
    PanelBase::OnInit();
    // The frame is 860 high when the screen is wider than tall, and 960 otherwise, a square screen
    // included.
    GetNode().At("Bg").SetSize({840, Screen::PixelHeight() < Screen::PixelWidth() ? 860 : 960});
}

void IosPraisePanel::OnShow(const PanelArgs& para)
{
    PanelBase::OnShow(para);
    AnalyticsController::UploadOpenPraisePanelEvent();
    starNode = &GetNode().At("Bg/StarNode");
    ListenToStars(*this, *starNode);
}

void IosPraisePanel::OnStarBtnClick(int index)
{
    const int stars = index + 1;
    // Here the flag is set by the tap, so merely showing the panel does not count as a rating.
    SDKLocalData::SetIsPraised(true);
    AnalyticsController::UploadClosePraisePanelEvent(stars);
    LightStars(*starNode, stars);
    if (stars >= FewestStarsForReview)
        NativeController::OpenReview();
    Close();
}

}
