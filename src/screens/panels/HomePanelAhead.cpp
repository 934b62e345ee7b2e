#include "engine/draw/DrawAhead.h"
#include "engine/tasks/Waits.h"
#include "engine/text/Localization.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/battle/EffectFactory.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/GamePanel.h"
#include "screens/panels/HomePanel.h"
#include "screens/panels/LowLevelPanel.h"
#include "screens/panels/NewMergePanel.h"
#include "screens/panels/PraisePanels.h"
#include "screens/panels/RewardPanel.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/ShopPanel.h"
#include "screens/panels/SpeedUpPanel.h"
#include "screens/panels/TaskPanel.h"
#include "sdk/config/SDKLocalData.h"

namespace screens {

// The offline earnings, the rating prompt and a crate come with the screen, so they are named before it, while it is
// still to come: by the loading screen, or by the level that comes home.
void HomePanel::ForeseeGreeting(int level)
{
    if (!DrawAhead::IsListening())
        return;
    EffectFactory::ForeseeHomeItems();
    RewardPanel::Foresee();
    if (level >= FirstRatingLevel && !SDKLocalData::IsPraised() && !SDKLocalData::IsNatureUser()) {
        UIManager::ForeseePanel<AndroidPraisePanel>();
        UIManager::ForeseePanel<FeedBackPanel>();
    }
}

// What the screen leads to is named from the frame after it opens, anew when the language changes.
void HomePanel::ForeseeAhead()
{
    foresight.Renew();
    engine::Run(foresight.Life(), ForeseeOneByOne());
}

// The level first, then the battle's screen, then what the screen and its bars can open, the likeliest first, so that
// each of them opens whole at the tap. A part a frame: loading the parts of the shop alone takes most of a frame's
// spare time. The renderer takes them over the frames that follow, in that order. Without one, the copies that show
// what code fills in are not worth making. A crate's dialog is named as the crate comes, and the ad that a video shows
// by whatever offers the video.
Task<> HomePanel::ForeseeOneByOne()
{
    if (!DrawAhead::IsListening())
        co_return;
    co_await NextFrame();
    co_await GameManager::Instance().ForeseeLevel();
    UIManager::ForeseePanel<GamePanel>();
    co_await NextFrame();

    ShopPanel::Foresee(ShopPage::角色页);
    co_await NextFrame();
    RewardPanel::Foresee();
    TaskPanel::Foresee();
    co_await NextFrame();
    SettingsPanel::Foresee();
    UIManager::ForeseePanel<SpeedUpPanel>();
    co_await NextFrame();
    ForeseeNewHero();
    if (const int level = GameManager::Instance().level; IsHeroTooWeak(level))
        LowLevelPanel::Foresee(level);
    for (const Terms::Term toast : {Terms::RewardReceived, Terms::Bought, Terms::BoardFull, Terms::SpeedUpStarted})
        ToastManager::Foresee(Localization::Translate(toast));
}

// Only a merge of two of the best makes a new hero, so the dialog that presents him is named once the board holds two.
void HomePanel::ForeseeNewHero()
{
    const int best = LocalData::MergeLevel();
    const std::vector<MergeItemInfo>& tokens = MergeManager::Instance().mergeItemInfos;
    if (best < GameConstant::MaxMergeLevel && std::ranges::count(tokens, best, &MergeItemInfo::level) >= 2)
        NewMergePanel::Foresee(best + 1);
}

}
