/*
 * Drives the screen of a running level and passes the battle's calls on to the wave bar, the
 * banners, the props and the shoot button. OnInit parks the deck off screen, OnShow slides it in,
 * and CloseWithAnimation slides it out before the panel closes. On showing, it also names the
 * dialogs and effects that the level may need, so that they are ready when they come.
 */
#include "screens/panels/GamePanel.h"

#include "engine/core/Screen.h"
#include "engine/draw/DrawAhead.h"
#include "engine/effects/FeedbackSet.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/battle/Hero.h"
#include "game/battle/TipBubble.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "screens/hud/GameBannerRoot.h"
#include "screens/hud/LevelLabel.h"
#include "screens/hud/LevelProgressBar.h"
#include "screens/hud/Prop.h"
#include "screens/hud/ShootButton.h"
#include "screens/panels/FailPanel.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LimitPanels.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/WinPanel.h"
#include "sdk/ads/AdsController.h"

namespace screens {

void GamePanel::ReadFields(Fields& fields)
{
    BattleHud::ReadFields(fields);
    fields.Need("progressBar", progressBar);
    fields.Need("moveRoot", moveRoot);
    fields.Need("skillRoot", skillRoot);
    fields.Need("shootButton", shootButton);
    fields.Need("bannerRoot", bannerRoot);
    fields.Need("levelText", levelText);
}

void GamePanel::OnInit()
{
    AudioManager::Instance().PlayMusic(AudioName::关卡内Bgm);
    // One screen width to the right, where the slide in OnShow starts.
    moveRoot->SetLocalPosition({Screen::Width, 0, 0});
    // OnClose removes this with the same event, object and method; the three must stay alike.
    EventCenter::AddListener(GameEvent::切换语言, {this, &GamePanel::RefreshPanelText});
}

void GamePanel::OnShow(const PanelArgs& /*para*/)
{
    FitScreen();
    RefreshPanelText();
    Tween::MoveX(*moveRoot, 0, GameConstant::PanelTranslateTime);
    ForeseeDialogs();
}

// What the level can open or show later, the likeliest first, named as it begins so that each comes whole: the shoot
// button held, the hints, the flashes of a hurt, a blast and a wave, the shop of an empty prop, the end of the level
// and what follows it.
void GamePanel::ForeseeDialogs() const
{
    // Without a listener the work below would be done for nothing.
    if (!DrawAhead::IsListening())
        return;
    const GameManager& game = GameManager::Instance();

    shootButton->Foresee();
    // There may be no hero yet, or one without a bubble.
    if (const Hero* hero = game.player.Get(); hero && hero->tipBubble)
        hero->tipBubble->Foresee();
    for (const Ref<FeedbackSet>& flash : {game.hurtFeedbacks, game.boomFeedbacks, game.waveFeedbacks})
        DrawAhead::Tree(flash->GetNode());
    ShopPanel::Foresee(ShopPage::道具页);
    UIManager::ForeseePanel<WinPanel>();
    RewardPanel::Foresee();
    UIManager::ForeseePanel<FailPanel>();
    // Both results offer a video, at once; a skip may bring the other card.
    AdsController::ForeseeRewardAd();
    AdsController::ForeseeInsertAd();
    // Translated first, because what is readied is the wording in the current language.
    for (const Terms::Term toast : {Terms::RewardReceived, Terms::Bought})
        ToastManager::Foresee(Localization::Translate(toast));
    // Only the last level can lead to the limit dialog.
    if (game.level == GameConstant::MaxGameLevel)
        UIManager::ForeseePanel<LevelLimitPanel>();
    // Home is readied as it will be after a win, one level on. During level 7 this passes 8, the
    // first level with a rating prompt.
    HomePanel::ForeseeGreeting(game.level + 1);
}

void GamePanel::OnClose()
{
    BattleHud::OnClose();
    EventCenter::RemoveListener(GameEvent::切换语言, {this, &GamePanel::RefreshPanelText});
}

void GamePanel::FitScreen() const
{
    // Zero or less on a screen at least as tall as the reference, which leaves the skills as they
    // are. With 200 units missing they move by 20. The move adds to the present y, so it must run
    // once for each layout of the panel.
    const float missingHeight = GameConstant::ReferenceHeight - GameConstant::ScreenHeight;
    if (missingHeight > 0) {
        skillRoot->SetLocalY(skillRoot->LocalPosition().y + missingHeight * 0.1f);
        skillRoot->SetScale(GameConstant::ShortScreenScale(-0.2f));
    }
}

void GamePanel::RefreshPanelText()
{
    levelText->SetText(LevelLabel(GameManager::Instance().level));
}

void GamePanel::CloseWithAnimation()
{
    // The bar goes at once, while the deck takes its time to slide out.
    progressBar->GetNode().SetActive(false);
    // Closing waits for the end of the slide; closing here directly would cut it off.
    Tween::MoveX(*moveRoot, Screen::Width, GameConstant::PanelTranslateTime).OnComplete({this, &PanelBase::Close});
}

Prop& GamePanel::PropButton(PropType type) const
{
    // The enum's number is part of the node's name: value 2 finds SkillRoot/Prop2. Renumbering
    // PropType therefore means renaming the nodes.
    return moveRoot->At(fmt::format("SkillRoot/Prop{}", static_cast<int>(type))).Get<Prop>();
}

bool GamePanel::CanUseProp(PropType type) const
{
    return PropButton(type).CanUse();
}

void GamePanel::InitWave(int totalWave, bool haveBoss)
{
    progressBar->Init(totalWave, haveBoss);
}

void GamePanel::SetCurrentWave(int currentWave)
{
    progressBar->SetCurrentWave(currentWave);
}

void GamePanel::ShowBanner(GameBannerType type)
{
    bannerRoot->ShowBanner(type);
}

void GamePanel::SetShootButtonEnable(bool value)
{
    shootButton->SetEnable(value);
}

void GamePanel::ReleaseShootButton()
{
    // Calls the button's own release handler, so a forced release takes the same path as a lifted
    // finger.
    shootButton->OnPointerUp();
}

}
