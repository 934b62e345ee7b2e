/*
 * Runs the opening screen on a timer rather than on real loading progress. OnShow fits the layout,
 * starts the music and readies pictures and texts that come next, then Update fills the bar over
 * loadingTime. When the time is up, Complete runs once, sends the game home and closes the panel.
 */
#include "screens/panels/LoadingPanel.h"

#include "engine/assets/Sprite.h"
#include "engine/draw/DrawAhead.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/util/NumberUtils.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/guide/GuideController.h"
#include "screens/panels/HomePanel.h"
#include "sdk/ads/AdsController.h"
#include "sdk/analytics/AnalyticsController.h"

namespace screens {

void LoadingPanel::ReadFields(Fields& fields)
{
    PanelBase::ReadFields(fields);
    fields.Need("fillImage", fillImage);
    fields.Need("logo", logo);
    fields.Need("progressBar", progressBar);
    fields.Read("loadingTime", loadingTime);
}

void LoadingPanel::OnInit()
{
    AudioManager& audio = AudioManager::Instance();
    // The saved switches become volumes of 1 or 0. A category that is off is silenced by its
    // volume, so OnShow can start the music without asking.
    audio.SetCategoryVolume(AudioManager::EffectCategory, LocalData::GetIsEffectEnable() ? 1 : 0);
    audio.SetCategoryVolume(AudioManager::BgmCategory, LocalData::GetIsBgmEnable() ? 1 : 0);
    PanelBase::OnInit();
}

void LoadingPanel::OnShow(const PanelArgs& para)
{
    FitScreen();
    AudioManager::Instance().PlayMusic(AudioName::首页Bgm);
    PanelBase::OnShow(para);
    ForeseeHome();
}

// The bar's two seconds are time enough to ready the home screen, the tokens on the board, and what greets the player.
void LoadingPanel::ForeseeHome()
{
    if (const Ref<Template> home = ResourceLoader::LoadPanel("HomePanel"))
        DrawAhead::Template(*home);
    // Only guide steps whose state is still 0 are readied, and a template that does not load is
    // skipped.
    for (const GuideType step : {GuideType::进入第一关, GuideType::射击按钮, GuideType::使用炸弹, GuideType::购买角色,
                                 GuideType::合成角色, GuideType::进入第二关})
        if (GuideController::GetGuideState(step) == 0)
            if (const Ref<Template> guider = ResourceLoader::LoadGuider(GuideController::GetGuideNameByType(step)))
                DrawAhead::Template(*guider);
    // One level above the best hero is included, since the next merge can produce it. With a merge
    // level of 5, tokens 1 to 6 are readied; at the maximum the range stops there.
    const int highest = std::min(LocalData::MergeLevel() + 1, GameConstant::MaxMergeLevel);
    for (int level = 1; level <= highest; ++level)
        if (const Ref<Sprite> token = ResourceLoader::LoadHeroHeaderByLevel(level))
            DrawAhead::Picture(*token);
    HomePanel::ForeseeGreeting(LocalData::GameLevel());
    DrawAhead::Text(NumberUtils::Characters);
}

// The logo and the bar draw together on a short screen, and apart on a tall one.
void LoadingPanel::FitScreen()
{
    // On a screen 200 units shorter than the reference the shift is 71.5: the logo's y falls and
    // the bar's rises by that much, and both shrink. On a taller screen the shift is negative and
    // the scale stays 1. The shift is added to the present positions, so a second call would move
    // them again.
    const float shift = (GameConstant::ReferenceHeight - GameConstant::ScreenHeight) * 0.3575f;
    const float scale = std::min(GameConstant::ScreenHeight / GameConstant::ReferenceHeight, 1.0f);

    logo->SetLocalY(logo->LocalPosition().y - shift);
    logo->SetScale(scale);
    progressBar->SetLocalY(progressBar->LocalPosition().y + shift);
    progressBar->SetScale(scale);
}

void LoadingPanel::Update()
{
    if (!loading)
        return;

    // Capping the time makes the last fill exactly 1, however long the frame was. loadingTime must
    // be above zero because it divides.
    time = std::min(time + Time::Delta(), loadingTime);
    loading = time < loadingTime;
    fillImage->SetFillAmount(time / loadingTime);
    if (!loading)
        Complete();
}

void LoadingPanel::Complete()
{
    AdsController::ShowBanner();
    AnalyticsController::UploadLoadingOverEvent(loadingTime);
    GameManager::Instance().GoToHome(false);
    Close();
}

}
