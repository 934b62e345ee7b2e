/*
 * Fills a crate with rewards, shows them in a dialog and grants them together after a video.
 * OnShow fills the list only while it is empty: the concrete crate's SetRewardCount fixes the
 * numbers of heroes, props and coins, and each record is then formatted. A tap hands a copy of
 * that list to the video offer, whose callback grants it and shows a toast. Closing recycles the
 * rows and, if the home panel is showing, calls its SetTimeOutCheckAirDrop.
 */
#include "screens/panels/AirDropPanel.h"

#include "engine/core/Random.h"
#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/text/Localization.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"
#include "screens/panels/DialogMotion.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/RewardItem.h"
#include "screens/panels/Rows.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {

// The heroes are those that GetRandomRoleLevel can choose.
void AirDropPanel::Foresee()
{
    if (!DrawAhead::IsListening())
        return;
    UIManager::ForeseePanel<BigAirDropPanel>();
    UIManager::ForeseePanel<SmallAirDropPanel>();

    std::vector<RewardData> contents = RewardItem::EveryLook();
    const int best = LocalData::MergeLevel();
    // The range has to follow GetRandomRoleLevel: a best of 10 gives levels 5 to 8, and a best of
    // 3 gives level 1 alone.
    for (int level = std::max(best - 5, 1); level <= std::max(best - 2, 1); ++level)
        contents.emplace_back(RewardType::角色, level);
    RewardItem::Foresee(contents);
}

void AirDropPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("rewardRoot", rewardRoot);
}

void AirDropPanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickVideoButton", &AirDropPanel::OnClickVideoButton);
}

void AirDropPanel::OnShow(const PanelArgs& /*para*/)
{
    DialogMotion::PopIn(DialogMotion::Fit(GetNode(), -0.5f, -0.125f), 0.06f, 0.173f);
    AudioManager::Instance().Play(AudioName::展示奖励);
    // A crate is filled once, however often its dialog is shown.
    if (formatRewardDatas.empty())
        InitRewardDatas();
    InitUI();
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::展示按钮, Placement());
    AdsController::ForeseeRewardAd();
}

void AirDropPanel::OnClose()
{
    Rows::RecycleAll(*rewardRoot);
    PanelBase::OnClose();
    if (auto* home = UIManager::Instance().GetShowingPanel<HomePanel>())
        home->SetTimeOutCheckAirDrop();
}

void AirDropPanel::InitRewardDatas()
{
    // This comes first, since it sets the counts used below and also the crate's size, which
    // Placement reads later in OnShow.
    SetRewardCount();
    for (int role = 0; role < roleCount; ++role)
        formatRewardDatas.emplace_back(RewardType::角色, GetRandomRoleLevel());
    formatRewardDatas.insert(formatRewardDatas.end(), static_cast<std::size_t>(propCount), {RewardType::随机道具, 1});
    formatRewardDatas.insert(formatRewardDatas.end(), static_cast<std::size_t>(coinCount), {RewardType::随机金币, 1});

    // Formatting happens once, here, so the dialog and the grant work from the same records.
    for (RewardData& record : formatRewardDatas)
        RewardController::FormatRewardData(record);
}

// Two to five levels below the player's best, and the lower the likelier.
int AirDropPanel::GetRandomRoleLevel()
{
    const int best = LocalData::MergeLevel();
    const float roll = Random::Value();
    // Counts the thresholds that are not above the roll. With a best of 10, a roll of 0.75 passes
    // 0.4 and 0.7, which makes two steps up from level 5: level 7.
    const auto stepsUp = [roll](std::initializer_list<float> thresholds) {
        return static_cast<int>(std::ranges::upper_bound(thresholds, roll) - thresholds.begin());
    };
    // Low bests have fewer steps, so that no level falls below 1: a best of 4 gives 1 or 2, a best
    // of 5 gives 1 to 3.
    if (best <= 3)
        return 1;
    if (best == 4)
        return 1 + stepsUp({0.6f});
    if (best == 5)
        return 1 + stepsUp({0.5f, 0.8f});
    return best - 5 + stepsUp({0.4f, 0.7f, 0.9f});
}

void AirDropPanel::InitUI()
{
    RewardItem::LayOut(*rewardRoot, formatRewardDatas);
}

std::string_view AirDropPanel::Placement() const
{
    return isBigAirDrop ? "开启空投箱子大" : "开启空投箱子小"; // Opening a crate: big, small.
}

void AirDropPanel::OnClickVideoButton()
{
    // The callback owns a copy of the rewards, so it does not depend on the panel's list when the
    // video ends.
    offer.Play(*this, Placement(), [rewards = formatRewardDatas] { OnVideoPlaySuccess(rewards); });
}

void AirDropPanel::OnVideoPlaySuccess(const std::vector<RewardData>& rewards)
{
    RewardController::GetReward(rewards, 1);
    ToastManager::ShowToast(Localization::Translate(Terms::RewardReceived));
}

void BigAirDropPanel::SetRewardCount()
{
    isBigAirDrop = true;
    // Coins make up for missing heroes, so the total stays at eight: 3 empty slots give 3 heroes,
    // 2 props and 3 coins, and a full board gives 2 props and 6 coins.
    roleCount = std::min(MergeManager::Instance().GetEmptySlotCount(), 6);
    propCount = 2;
    coinCount = 6 - roleCount;
}

void SmallAirDropPanel::SetRewardCount()
{
    isBigAirDrop = false;
    roleCount = std::min(MergeManager::Instance().GetEmptySlotCount(), 4);
    // Props fill the places that heroes leave, up to two, and coins take the rest: 3 empty slots
    // give 3 heroes and 1 prop, while 1 gives 1 hero, 2 props and 1 coin reward.
    propCount = std::min(4 - roleCount, 2);
    coinCount = 4 - roleCount - propCount;
}

}
