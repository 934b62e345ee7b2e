#include "screens/panels/RewardPanel.h"

#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/RewardItem.h"
#include "screens/panels/Rows.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

constexpr Vec2 SingleFrame{993, 720};

// A reward on its own is drawn larger than in a cell; a hero's portrait fills its frame, so a little less.
constexpr float SingleScale = 1.4f;
constexpr float SingleHeroScale = 1.3f;
constexpr int CellsInRow = 4;
constexpr float RowHeight = 242;
constexpr float HeightAroundRows = 318;

// For a video that multiplies the rewards by one, two and three.
constexpr std::array VideoLabels{Terms::Claim, Terms::ClaimDouble, Terms::ClaimTriple};

// The tutorial's gift is where a player first meets a prop, so it says what it is for. Nothing else needs a word.
std::string NoteOn(RewardType type)
{
    if (type < RewardType::炸弹 || type > RewardType::击退波)
        return {};

    const int prop = static_cast<int>(type) - static_cast<int>(RewardType::炸弹);
    return Localization::Translate(Terms::PropNote, Localization::Translate(Terms::PropNames[prop]),
                                   Localization::Translate(Terms::PropDescriptions[prop]));
}

}

void RewardPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("titleText", titleText);
    fields.Need("singleRewardRoot", singleRewardRoot);
    fields.Need("singleRewardImage", singleRewardImage);
    fields.Need("singleRewardLight", singleRewardLight);
    fields.Need("singleRewardDesc", singleRewardDesc);
    fields.Need("singleRewardNote", singleRewardNote);
    fields.Need("fewRewardRoot", fewRewardRoot);
    fields.Need("receiveButton", receiveButton);
    fields.Need("videoButton", videoButton);
    fields.Need("closeButton", closeButton);
}

void RewardPanel::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickReceiveButton", &RewardPanel::OnClickReceiveButton);
    handlers.Add("OnClickVideoButton", &RewardPanel::OnClickVideoButton);
    handlers.Add("OnClickCloseButton", &RewardPanel::OnClickCloseButton);
}

// What the offers of the game hold, in cells, and alone, filled in a copy that is never shown, and the words that those
// who open it choose. Alone come coins and diamonds, and a prop as the tutorial gives it, by the level that unlocks it.
void RewardPanel::Foresee()
{
    UIManager::ForeseePanel<RewardPanel>();
    RewardItem::Foresee(RewardItem::EveryLook());

    std::vector<RewardData> alone{{RewardType::少量金币, 1}, {RewardType::大量金币, 1}, {RewardType::钻石, 1}};
    constexpr std::array Props{RewardType::炸弹, RewardType::医疗包, RewardType::能量电池, RewardType::击退波};
    for (auto number = static_cast<std::size_t>(std::max(LocalData::GameLevel(), 1)); number <= Props.size(); ++number)
        alone.emplace_back(Props[number - 1], 1);
    const RewardPanel& copy = ResourceLoader::LoadPanel("RewardPanel")->Dormant().Get<RewardPanel>();
    for (const RewardData& record : alone) {
        copy.DepictSingle(record);
        DrawAhead::Tree(*copy.singleRewardRoot);
    }

    for (const Terms::Term title : Terms::OtherRewardTitles)
        DrawAhead::Text(Localization::Translate(title));
    for (const Terms::Term title : {Terms::StarterGift, Terms::StageGift})
        DrawAhead::Text(Localization::Translate(title));
    for (const Terms::Term label : VideoLabels)
        DrawAhead::Text(Localization::Translate(label));
}

int RewardPanel::StageGiftId()
{
    return std::min(GameManager::Instance().level / 10 + 1, 3);
}

bool RewardPanel::HaveReceiveButton() const
{
    return buttonType != RewardButtonType::广告领取;
}

bool RewardPanel::HaveVideoButton() const
{
    return buttonType != RewardButtonType::领取;
}

void RewardPanel::OnShow(const PanelArgs& para)
{
    offers.push_back(std::any_cast<RewardPanelData>(para.at(0)));
    SavePendingRewards();
    if (offers.size() == 1)
        Present();
}

// The pending list is settled first, because whoever awaits the closing may open the next dialog from inside it.
void RewardPanel::OnClose()
{
    turn.Renew();
    Rows::RecycleAll(*fewRewardRoot);
    if (!offers.empty())
        RewardController::RestoreLostRewardDatas(); // Closed from outside: what was the player's for a tap is paid.
    PanelBase::OnClose();
}

// All that is the player's for a tap, on show or waiting, so that the next start pays it should the game stop now.
void RewardPanel::SavePendingRewards() const
{
    std::vector<RewardData> pending;
    for (const RewardPanelData& offer : offers)
        if (offer.buttonType != RewardButtonType::广告领取)
            pending.insert(pending.end(), offer.rewardDatas.begin(), offer.rewardDatas.end());

    if (pending.empty())
        RewardController::CleanLostRewardDatas();
    else
        RewardController::PreSetLostRewardDatas(pending);
}

void RewardPanel::Present()
{
    DialogMotion::Unfold(DialogMotion::Fit(GetNode(), -0.3f), DialogMotion::Snappy);

    const RewardPanelData& offer = offers.front();
    titleDesc = offer.titleDesc;
    buttonType = offer.buttonType;
    videoRewardRatio = offer.videoRewardRatio;
    source = offer.source;
    formatRewardDatas = offer.rewardDatas;
    for (RewardData& record : formatRewardDatas)
        RewardController::FormatRewardData(record);

    InitUI();
    if (HaveVideoButton()) {
        AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, source);
        AdsController::ForeseeRewardAd();
    }
    AudioManager::Instance().Play(AudioName::展示奖励);
}

void RewardPanel::InitUI()
{
    if (titleDesc.empty())
        titleDesc = Localization::Translate(Terms::Rewards);
    titleText->SetText(titleDesc);

    closeButton->SetActive(!HaveReceiveButton());
    receiveButton->SetActive(HaveReceiveButton());
    receiveButton->GetInChildren<Text>().SetTerm(Terms::Claim);
    videoButton->SetActive(HaveVideoButton());
    if (videoRewardRatio >= 1 && videoRewardRatio <= std::ssize(VideoLabels))
        videoButton->GetInChildren<Text>().SetTerm(VideoLabels[videoRewardRatio - 1]);

    singleRewardRoot->SetActive(formatRewardDatas.size() == 1);
    fewRewardRoot->SetActive(formatRewardDatas.size() > 1);
    if (formatRewardDatas.size() == 1)
        ShowSingleReward();
    else if (formatRewardDatas.size() > 1)
        ShowFewReward();
}

void RewardPanel::ShowSingleReward()
{
    GetNode().At("Bg").SetSize(SingleFrame);
    DialogMotion::TurnLight(*singleRewardLight, Clock::Unscaled);

    DepictSingle(formatRewardDatas.front());
}

void RewardPanel::DepictSingle(const RewardData& record) const
{
    RewardItem::Depict(record, *singleRewardImage, *singleRewardDesc);
    singleRewardNote->SetText(NoteOn(record.type));
    singleRewardImage->GetNode().SetScale(record.type == RewardType::角色 ? SingleHeroScale : SingleScale);
}

void RewardPanel::ShowFewReward()
{
    const auto rows = (std::ssize(formatRewardDatas) + CellsInRow - 1) / CellsInRow;
    GetNode().At("Bg").SetSize({SingleFrame.x, static_cast<float>(rows) * RowHeight + HeightAroundRows});
    RewardItem::LayOut(*fewRewardRoot, formatRewardDatas);
}

void RewardPanel::OnClickReceiveButton()
{
    Claim(false);
    Advance();
}

void RewardPanel::OnClickVideoButton()
{
    AdsController::PlayRewardAd({turn.Life(), [this] { OnVideoPlaySuccess(); }}, source);
}

void RewardPanel::OnVideoPlaySuccess()
{
    Claim(true);
    CheckGiftState();
    Advance();
}

void RewardPanel::OnClickCloseButton()
{
    Advance();
}

void RewardPanel::Claim(bool byVideo)
{
    if (source == OfflineSource)
        AnalyticsController::UploadGetOffLineRewardEvent(byVideo ? "是" : "否"); // Yes, no.
    RewardController::GetReward(formatRewardDatas, byVideo ? videoRewardRatio : 1);
    ToastManager::ShowToast(Localization::Translate(Terms::RewardReceived));
}

void RewardPanel::CheckGiftState() const
{
    if (titleDesc == Localization::Translate(Terms::StarterGift) ||
        titleDesc == Localization::Translate(Terms::StageGift))
        LocalData::SetRewardPackState(StageGiftId(), 1);
}

// The offer on show has been taken or turned down.
void RewardPanel::Advance()
{
    turn.Renew();
    offers.pop_front();
    SavePendingRewards();
    if (offers.empty())
        Close();
    else
        Present();
}

}
