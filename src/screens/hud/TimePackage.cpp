/*
 * Keeps a number of packages and one shared countdown in the preferences, and gives a reward for
 * each package opened. AddCount and ShowReward change the saved values and then call Init, which
 * works out afresh whether the store is empty, waiting or ready. While it waits, UpdateTime takes
 * off a second per tick and calls Init at zero. A tap opens a ready package at once; otherwise it
 * plays a video that ends in the same ShowReward.
 */
#include "screens/hud/TimePackage.h"

#include "engine/animation/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "game/data/GameConstant.h"
#include "game/data/Terms.h"
#include "game/save/SavedValues.h"
#include "screens/hud/Pulse.h"
#include "screens/panels/RewardPanel.h"
#include "sdk/ads/AdsController.h"

namespace screens {
namespace {

constexpr std::string_view CountKey = "TimePackageCount";
constexpr std::string_view OpenTimeKey = "TimePackageOpenTime";
constexpr std::string_view UnlockedKey = "IsTimePackageUnlocked";

// OpenTime counts in seconds, hence the factor: a constant of 5 would give 300.
constexpr int CountdownSeconds = GameConstant::TimePackageOpenTime * 60;

}

void TimePackage::ReadFields(Fields& fields)
{
    fields.Need("itemRoot", itemRoot);
    fields.Need("countText", countText);
    fields.Need("adIcon", adIcon);
    fields.Need("desc", desc);
}

void TimePackage::ListHandlers(Handlers& handlers)
{
    handlers.Add("OnClickPackage", &TimePackage::OnClickPackage);
}

int TimePackage::Count()
{
    return saved::ReadInt(CountKey, 0);
}

int TimePackage::OpenTime()
{
    return saved::ReadInt(OpenTimeKey, 0);
}

bool TimePackage::IsUnlocked()
{
    return Prefs::GetInt(UnlockedKey) == 1;
}

void TimePackage::SetCount(int value)
{
    Prefs::SetInt(CountKey, value);
    countText->SetText(std::to_string(value));
    // Nothing here clears this flag, so the button stays visible after the last package is opened.
    if (value > 0)
        Prefs::SetInt(UnlockedKey, 1);
}

void TimePackage::SetOpenTime(int value)
{
    Prefs::SetInt(OpenTimeKey, value);
    desc->SetText(FormatTime());
}

std::string TimePackage::FormatTime()
{
    // 125 seconds read as 02:05.
    return fmt::format("{:02}:{:02}", OpenTime() / 60, OpenTime() % 60);
}

void TimePackage::OnStart()
{
    Init();
    Timer::SetInterval(1, {this, &TimePackage::UpdateTime}, true);
}

void TimePackage::Init()
{
    SetTimePackageEnable();
    if (!IsUnlocked())
        return;

    const bool isEmpty = Count() < 1;
    // This is not saved but derived, so Init must follow any change that can alter it.
    canOpen = !isEmpty && OpenTime() < 1;
    countText->SetText(std::to_string(Count()));
    adIcon->SetActive(!isEmpty && !canOpen);
    if (!isEmpty && !canOpen)
        AdsController::ForeseeRewardAd();
    desc->GetNode().SetActive(!isEmpty);
    if (canOpen)
        desc->SetTerm(Terms::PackageReady);
    else
        desc->SetText(FormatTime());
    SetShake(canOpen);
}

void TimePackage::SetTimePackageEnable()
{
    for (Node* child : GetNode().Children())
        child->SetActive(IsUnlocked());
}

void TimePackage::SetShake(bool value)
{
    GetNode().GetInChildren<Animator>().Play(value ? "Shake" : "Idle");
}

void TimePackage::UpdateTime()
{
    // An empty store pauses the countdown. A ready one must not tick either, or SetOpenTime would
    // write 00:00 over the ready text.
    if (Count() == 0 || canOpen)
        return;

    SetOpenTime(std::max(OpenTime() - 1, 0));
    if (OpenTime() == 0)
        Init();
}

void TimePackage::AddCount()
{
    // Only the first package in an empty store with no time left starts a full countdown. If 120
    // seconds remained from the last opening, the new one waits for those.
    if (Count() == 0 && OpenTime() <= 0)
        SetOpenTime(CountdownSeconds);
    // The count goes first, because it sets the unlocked flag without which Init returns early.
    SetCount(Count() + 1);
    Init();

    Pulse(GetNode());
}

void TimePackage::OnClickPackage()
{
    if (Count() == 0)
        return;
    if (OpenTime() <= 0)
        ShowReward();
    else
        ShowVideo();
}

void TimePackage::ShowVideo()
{
    AdsController::PlayRewardAd({this, &TimePackage::ShowReward}, "开启倒计时宝箱"); // Opening the countdown chest.
}

void TimePackage::ShowReward()
{
    // The last one may have been opened for free while its video was on the way.
    if (Count() == 0)
        return;

    // The package is spent and the next countdown started before the reward panel opens.
    SetCount(Count() - 1);
    SetOpenTime(CountdownSeconds);
    Init();
    GetReward();
}

void TimePackage::GetReward()
{
    RewardPanelData offer;
    offer.rewardDatas = {{RewardType::随机道具, 1}, {RewardType::随机道具, 1}, {RewardType::随机金币, 1}};
    offer.titleDesc = Localization::Translate(Terms::Rewards);
    UIManager::Instance().OpenPanel<RewardPanel>(std::move(offer));
}

}
