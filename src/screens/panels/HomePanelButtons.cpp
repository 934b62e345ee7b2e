/*
 * Answers the taps on the home screen: most open a panel, two of them after reporting the click.
 * The start button compares the saved merge level with the level to be played, then opens a
 * warning or starts the game. The stage gift is tied together by the id from
 * RewardPanel::StageGiftId: it picks the saved claim state that hides the button, the pack that is
 * offered and the wording of the offer. Nothing is paid here, since RewardPanel grants the rewards
 * and marks the pack as claimed.
 */
#include "engine/scene/Fields.h"
#include "engine/text/Localization.h"
#include "framework/ui/UIManager.h"
#include "game/data/GlobalExcelData.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LowLevelPanel.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/SpeedUpPanel.h"
#include "screens/panels/TaskPanel.h"
#include "screens/testing/GMPanel.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/startup/GameConfig.h"

namespace screens {
namespace {

// Below this level the gift button stays hidden, although StageGiftId already returns 1 there.
constexpr int FirstGiftLevel = 4;

}

void HomePanel::ListHandlers(Handlers& handlers)
{
    PanelBase::ListHandlers(handlers);
    handlers.Add("OnClickStartButton", &HomePanel::OnClickStartButton);
    handlers.Add("OnClickShopButton", &HomePanel::OnClickShopButton);
    handlers.Add("OnClickSpeedUpButton", &HomePanel::OnClickSpeedUpButton);
    handlers.Add("OnClickGiftButton", &HomePanel::OnClickGiftButton);
    handlers.Add("OnClickTaskButton", &HomePanel::OnClickTaskButton);
    handlers.Add("OnClickSettingsPanel", &HomePanel::OnClickSettingsPanel);
    handlers.Add("OnClickLevelText", &HomePanel::OnClickLevelText);
}

void HomePanel::OnClickStartButton()
{
    if (IsHeroTooWeak(GameManager::Instance().level))
        UIManager::Instance().OpenPanel<LowLevelPanel>();
    else
        StartGame();
}

bool HomePanel::IsHeroTooWeak(int level)
{
    // The warning needs both conditions. At level 3, if LastWarnedLevel is at least 3, a merge
    // level of 2 warns and a merge level of 3 does not. Past LastWarnedLevel the game starts
    // whatever the hero.
    return level <= LastWarnedLevel && LocalData::MergeLevel() < level;
}

void HomePanel::OnClickShopButton()
{
    UIManager::Instance().OpenPanel<ShopPanel>(ShopPage::角色页);
}

void HomePanel::OnClickSpeedUpButton()
{
    UIManager::Instance().OpenPanel<SpeedUpPanel>();
}

void HomePanel::OnClickTaskButton()
{
    AnalyticsController::UploadClickHomeButtonEvent("任务"); // Tasks.
    UIManager::Instance().OpenPanel<TaskPanel>();
}

void HomePanel::OnClickSettingsPanel()
{
    AnalyticsController::UploadClickHomeButtonEvent("设置"); // Settings.
    UIManager::Instance().OpenPanel<SettingsPanel>();
}

void HomePanel::OnClickLevelText()
{
    if (GameConfig::Instance().runMode == RunMode::Debug)
        UIManager::Instance().OpenPanel<GMPanel>();
}

void HomePanel::CheckShowGift()
{
    // The state belongs to the current stage's pack. StageGiftId gives 1 for levels 4 to 9, 2 for
    // 10 to 19 and 3 from 20 on, so a button hidden by claiming pack 1 can return at level 10.
    const bool isClaimed = LocalData::GetRewardPackState(RewardPanel::StageGiftId()) == 1;
    leftRoot->At("GiftButton").SetActive(GameManager::Instance().level >= FirstGiftLevel && !isClaimed);
}

void HomePanel::OnClickGiftButton()
{
    const int id = RewardPanel::StageGiftId();
    // The row is dereferenced at once, so the table needs an entry for each id from 1 to 3.
    const RewardPackConfigExcelItem& pack = *GlobalExcelData::GetRewardPackConfig(id);

    UIManager::Instance().OpenPanel<RewardPanel>(
        RewardPanelData{.rewardDatas = {FormatGiftRewardData(pack.reward1type, pack.reward1count),
                                        FormatGiftRewardData(pack.reward2type, pack.reward2count),
                                        FormatGiftRewardData(pack.reward3type, pack.reward3count),
                                        FormatGiftRewardData(pack.reward4type, pack.reward4count),
                                        FormatGiftRewardData(pack.reward5type, pack.reward5count),
                                        FormatGiftRewardData(pack.reward6type, pack.reward6count)},
                        .titleDesc = Localization::Translate(id == 1 ? Terms::StarterGift : Terms::StageGift),
                        .buttonType = RewardButtonType::广告领取,
                        .source = fmt::format("开启阶段奖励{}", id)}); // Open the stage reward.
}

RewardData HomePanel::FormatGiftRewardData(int type, const std::string& count)
{
    const auto kind = static_cast<RewardType>(type);
    // Coin amounts stay text because they may be too large for an int. Other counts go through
    // std::stoi, which throws if the cell does not begin with a number.
    return kind == RewardType::金币 ? RewardData(kind, count) : RewardData(kind, std::stoi(count));
}

}
