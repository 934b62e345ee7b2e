/*
 * Runs the home screen between levels: it sets up the merge board, greets the player, drops crates
 * and leads into the next level. OnShow prepares the board first and then starts Greet, a
 * coroutine that shows its dialogs one by one while the screen goes on working. Crates follow
 * their own path through timers, and these ask for the game's state again when they fire.
 * StartGame ends it all, clearing the crates and sliding the screen out while the level already
 * begins.
 */
#include "screens/panels/HomePanel.h"

#include "engine/audio/AudioObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "framework/timer/Timer.h"
#include "framework/ui/ButtonBase.h"
#include "framework/ui/UIManager.h"
#include "framework/util/NumberUtils.h"
#include "framework/util/TimeUtils.h"
#include "game/battle/EffectFactory.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/items/AirDrop.h"
#include "game/merge/MergeManager.h"
#include "game/merge/MergeRoot.h"
#include "game/save/LocalData.h"
#include "screens/guide/GuideController.h"
#include "screens/hud/LevelLabel.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/GamePanel.h"
#include "screens/panels/PraisePanels.h"
#include "screens/panels/RewardPanel.h"
#include "sdk/analytics/AnalyticsController.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/native/NativeController.h"

namespace screens {
namespace {

// A shorter absence pays nothing, and a longer one than the maximum pays no more than the maximum.
constexpr std::int64_t MinOfflineSeconds = 600;
constexpr std::int64_t MaxOfflineSeconds = 3600;
constexpr float SideSlide = 200;

void PlayHomeMusic()
{
    AudioManager& audio = AudioManager::Instance();
    const AudioManager::Sound music = audio.GetCurrentMusic();
    // Starts the tune only if another one or none is playing, so that opening the screen does not
    // restart it.
    if (!music || music->Id() != NameOf(AudioName::首页Bgm))
        audio.PlayMusic(AudioName::首页Bgm);
}

RewardPanelData OfflineEarnings(std::int64_t seconds)
{
    // The time is capped before it is multiplied. With a total profit of 5, an absence of 7200
    // seconds pays 5 * 3600 = 18000. The product is a BigInt, as profits can outgrow the built-in
    // types.
    const BigInt amount = MergeManager::Instance().GetTotalCoinProfit() * std::min(seconds, MaxOfflineSeconds);
    return {.rewardDatas = {{RewardType::金币, NumberUtils::BigIntegerToShowString(amount)}},
            .titleDesc = Localization::Translate(Terms::OfflineEarnings),
            .buttonType = RewardButtonType::领取加广告领取,
            .videoRewardRatio = 3,
            .source = std::string(RewardPanel::OfflineSource)};
}

}

void HomePanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("airDropRoot", airDropRoot);
    fields.Need("mergeRoot", mergeRoot);
    fields.Need("leftRoot", leftRoot);
    fields.Need("rightRoot", rightRoot);
    fields.Need("startButton", startButton);
    fields.Need("levelText", levelText);
}

// The listeners and the air drops' timers end with the screen.
void HomePanel::OnInit()
{
    PanelBase::OnInit();
    EventCenter::AddListener(GameEvent::更新新手礼包按钮, {this, &HomePanel::CheckShowGift});
    EventCenter::AddListener(GameEvent::切换语言, {this, &HomePanel::OnLanguageSwitched});
    EventCenter::AddListener(GameEvent::场上合成状态变化, {this, &HomePanel::ForeseeNewHero});
}

void HomePanel::OnShow(const PanelArgs& para)
{
    PlayHomeMusic();
    PanelBase::OnShow(para);
    RefreshPanelText();
    // Crates still lying in the root go back before the check below may drop a new one.
    RecycleAirDrop();
    CheckShowAirDrop();

    mergeRoot->InitMergeStage();
    // The manager gets this screen's board before the broadcast, so listeners that ask for it find
    // the current one.
    MergeManager::Instance().mergeRoot = mergeRoot;
    EventCenter::Broadcast(GameEvent::更新购买按钮);
    CheckShowGift();

    // The first argument must hold a bool; std::any_cast throws on any other type. The greeting
    // waits for dialogs to close, but this method does not wait for the greeting.
    Run(Greet(std::any_cast<bool>(para.at(0))));
    ForeseeAhead();
}

void HomePanel::OnClose()
{
    PanelBase::OnClose();
    foresight.Renew(); // The battle names what it shows itself.
    // Crate timeouts may still be pending, and they call methods of this screen.
    Timer::ClearTimer(*this);
    MergeManager::Instance().DetachView();
}

// The dialogs' words are readied anew, in the language that they will now show.
void HomePanel::OnLanguageSwitched()
{
    RefreshPanelText();
    ForeseeAhead();
}

void HomePanel::RefreshPanelText()
{
    ShowLevelLabel(*levelText, GameManager::Instance().level);
}

// One thing after the other, so that no dialog or pointing hand stands over another.
Task<> HomePanel::Greet(bool isOnline)
{
    // Each wait lasts until its dialog is closed. The results are not needed here, only the order.
    co_await CheckOffLineTime(isOnline);
    co_await CheckShowPraise();
    CheckShowGuider();
}

// Counted from the board's last income tick, so a long level is time away too.
Task<bool> HomePanel::CheckOffLineTime(bool isOnline)
{
    const std::string last = LocalData::LastOnLineTime();
    // Taken as a time, a stamp of 0 would make the absence enormous and pay the full maximum.
    if (isOnline || last == "0")
        co_return false;

    const std::string now = TimeUtils::GetUTCTime();
    // Both stamps are whole seconds held as text. If the clock was set back, the difference is
    // negative and falls under the minimum below.
    const std::int64_t seconds = std::stoll(now) - std::stoll(last);
    Log::Info("离线时长：{}秒", seconds); // Time offline, in seconds.
    // 599 seconds end here and 600 go on. The old stamp is left alone in this case.
    if (seconds < MinOfflineSeconds)
        co_return false;

    AnalyticsController::UploadOpenOffLineRewardPanelEvent();

    // The offer and the new stamp are saved together: whenever the game stops, this time is paid exactly once.
    RewardPanel& dialog = UIManager::Instance().OpenPanel<RewardPanel>(OfflineEarnings(seconds));
    LocalData::SetLastOnLineTime(now);

    // The stamp is already written at this point; the wait only holds back the rest of the
    // greeting.
    const bool result = co_await dialog.IsClosed();
    co_return result;
}

Task<bool> HomePanel::CheckShowPraise()
{
    if (GameManager::Instance().level < FirstRatingLevel || SDKLocalData::IsPraised())
        co_return false;
    if (SDKLocalData::IsNatureUser()) {
        // There is no panel to wait for on this path, so the greeting goes straight on.
        NativeController::OpenReview();
        co_return true;
    }

    AndroidPraisePanel& prompt = UIManager::Instance().OpenPanel<AndroidPraisePanel>();
    const bool result = co_await prompt.IsClosed();
    co_return result;
}

void HomePanel::CheckShowGuider()
{
    // Only the first four levels have a guide. They end well before the rating prompt, which
    // starts at level 8.
    switch (GameManager::Instance().level) {
    case 1:
        return GuideController::ShowLevel1Guide(GetNode());
    case 2:
        return GuideController::ShowLevel2Guide(GetNode());
    case 3:
        return GuideController::ShowLevel3Guide();
    case 4:
        return GuideController::ShowLevel4Guide();
    default:
        return;
    }
}

void HomePanel::SetTimeOutCheckAirDrop()
{
    Timer::SetTimeout(static_cast<float>(GameConstant::AirDropRefreshTime), {this, &HomePanel::CheckShowAirDrop});
}

// Every small crate makes a big one likelier, and a big one starts the count again.
void HomePanel::CheckShowAirDrop()
{
    GameManager& game = GameManager::Instance();
    // A timer can bring us here after the level has begun, so the state is checked on each call
    // and not only on showing.
    if (game.level < FirstAirDropLevel || game.state != GameState::合成)
        return;

    // Used up by the first check that gets this far, even if that one drops a big crate.
    const bool isFirst = std::exchange(firstShowAirDrop, false);
    // The count works as a chance out of the maximum: a count of 3 against a maximum of 10, for
    // example, would give 0.3. Right after a big crate it is 0, so the next one is small.
    if (Random::Value() < static_cast<float>(game.airDropProbability) / GameConstant::MaxAirDropProbability) {
        EffectFactory::SpawnAirDrop(true, *airDropRoot);
        AirDropPanel::Foresee();
        game.airDropProbability = 0;
        return;
    }

    ++game.airDropProbability;
    // The first small crate waits one refresh time, so it does not fall just as the screen opens.
    // Later ones fall at once.
    if (isFirst)
        Timer::SetTimeout(static_cast<float>(GameConstant::AirDropRefreshTime), {this, &HomePanel::SpawnSmallAirDrop});
    else
        SpawnSmallAirDrop();
}

void HomePanel::SpawnSmallAirDrop()
{
    // Asked again because the delayed call may come after the player has left for the battle.
    if (GameManager::Instance().state == GameState::合成) {
        EffectFactory::SpawnAirDrop(false, *airDropRoot);
        AirDropPanel::Foresee();
    }
}

void HomePanel::RecycleAirDrop()
{
    for (AirDropBase* crate : airDropRoot->AllInChildren<AirDropBase>())
        crate->Recycle();
}

void HomePanel::StartGame()
{
    // Read and set in one step, so a second tap during the slide neither starts the level again
    // nor counts twice for the task.
    if (std::exchange(leaving, true))
        return;

    RecycleAirDrop();
    // This only sets the tweens going; the level starts below while the screen is still moving.
    CloseWithAnimation();
    GameManager::Instance().StartGame();
    // The task counts entering a level, whatever its outcome.
    LocalData::AddTaskProgressCountByType(TaskType::进入x次关卡);
}

// The battle has begun by now, so nothing that slides out may still open a dialog over it.
void HomePanel::CloseWithAnimation()
{
    constexpr float Seconds = GameConstant::PanelTranslateTime;

    GetNode().Get<CanvasGroup>().SetBlocksTaps(false);
    startButton->GetNode().SetActive(false);
    // Relative to where the side stands: from -300 it goes to -500. The right side mirrors it.
    Tween::MoveX(*leftRoot, leftRoot->LocalPosition().x - SideSlide, Seconds);
    Tween::MoveX(*rightRoot, rightRoot->LocalPosition().x + SideSlide, Seconds);
    // All three slides take the same time, so closing at the end of this one cuts none of the
    // others short.
    Tween::MoveX(mergeRoot->GetNode(), -GameConstant::ScreenWidth, Seconds).OnComplete({this, &HomePanel::Close});
}

}
