/*
 * Shows one task with its reward and progress, and pays the reward out when the target is reached.
 * Init ties the row to a config entry and copies the saved counter; Update watches that counter
 * and runs Init again when it moves. A claim goes by the saved counter, gives the reward and then
 * lowers the counter, which Update picks up in turn.
 */
#include "screens/panels/TaskItem.h"

#include "engine/assets/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/Toast.h"
#include "game/data/GlobalExcelData.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {
namespace {

RewardData RewardOf(const TaskConfigExcelItem& row)
{
    const auto kind = static_cast<RewardType>(row.RewardType);
    // Coins are passed as text and other kinds as a plain number, so each takes a different form
    // of RewardData.
    if (kind == RewardType::金币)
        return {kind, std::to_string(row.RewardCount)};
    return {kind, row.RewardCount};
}

}

void TaskItem::ReadFields(Fields& fields)
{
    fields.Need("rewardIcon", rewardIcon);
    fields.Need("rewardText", rewardText);
    fields.Need("nameText", nameText);
    fields.Need("progressText", progressText);
    fields.Need("progressFillImage", progressFillImage);
    fields.Need("receiveButton", receiveButton);
    fields.Need("unDownText", unDownText);
    fields.Need("surpriseSprite", surpriseSprite);
}

void TaskItem::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickReceiveButton", &TaskItem::OnClickReceiveButton);
}

void TaskItem::Init(const TaskConfigExcelItem& row)
{
    // Only the address is kept, and Update, RefreshUI and the claim all read through it later.
    config = &row;
    type = static_cast<TaskType>(row.Type);
    currentCount = LocalData::GetTaskProgressCountByType(type);
    completedCount = row.Count;
    RefreshUI();
}

void TaskItem::RefreshUI()
{
    const Ref<Sprite> picture = RewardController::GetRewardSprite(RewardOf(*config).type);
    rewardIcon->SetSprite(picture ? picture : surpriseSprite);
    rewardText->SetText(fmt::format("x{}", config->RewardCount));
    nameText->SetTerm(std::to_string(config->LanguageId), completedCount);
    progressText->SetText(fmt::format("{}/{}", currentCount, completedCount));

    const bool isDone = currentCount >= completedCount;
    // A finished task fills the bar without dividing, which also covers a target of 0. Otherwise 3
    // of 12 gives 0.25; the casts keep the division from dropping to 0.
    progressFillImage->SetFillAmount(isDone ? 1
                                            : static_cast<float>(currentCount) / static_cast<float>(completedCount));
    receiveButton->SetActive(isDone);
    unDownText->SetActive(!isDone);
}

void TaskItem::Update()
{
    // The config is null until the first Init, and the row then has nothing to follow.
    if (config && LocalData::GetTaskProgressCountByType(type) != currentCount)
        Init(*config);
}

// The saved counter decides: the row may not have caught up with the last claim.
void TaskItem::OnClickReceiveButton()
{
    const int savedCount = LocalData::GetTaskProgressCountByType(type);
    if (savedCount < completedCount)
        return;
    // A hero needs a free slot on the board. This is checked before the reward and the counter are
    // touched, so a full board leaves the claim open for later.
    if (RewardOf(*config).type == RewardType::角色 && MergeManager::Instance().GetEmptySlotCount() == 0)
        return ToastManager::ShowToast(Localization::Translate(Terms::BoardFull));

    GetReward();
    // Progress beyond the target is kept: 12 saved against a target of 5 leaves 7, enough for
    // another claim. currentCount still holds the earlier number until Update sees the difference.
    LocalData::SetTaskProgressCountByType(type, savedCount - completedCount);
    RefreshUI();
}

void TaskItem::GetReward() const
{
    RewardData reward = RewardOf(*config);
    RewardController::GetReward({RewardController::FormatRewardData(reward)}, 1);
    ToastManager::ShowToast(Localization::Translate(Terms::RewardReceived));

    const GameManager& game = GameManager::Instance();
    AnalyticsController::UploadReceivedTaskRewardEvent(config->id, game.level, game.mergeLevel);
}

}
