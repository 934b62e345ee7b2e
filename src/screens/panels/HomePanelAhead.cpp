#include "engine/draw/DrawAhead.h"
#include "engine/text/Localization.h"
#include "framework/ui/Toast.h"
#include "framework/ui/UIManager.h"
#include "game/data/Terms.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FeedBackPanel.h"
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

// The offline earnings and the rating prompt open with the screen, so they are named before it, while it is still to
// come: by the loading screen, or by the level that comes home.
void HomePanel::ForeseeGreeting(int level)
{
    if (!DrawAhead::IsListening())
        return;
    RewardPanel::Foresee();
    if (level >= FirstRatingLevel && !SDKLocalData::IsPraised() && !SDKLocalData::IsNatureUser()) {
        UIManager::ForeseePanel<AndroidPraisePanel>();
        UIManager::ForeseePanel<FeedBackPanel>();
    }
}

// What the screen and its bars can open, the likeliest first, so that each of them opens whole at the tap. The
// renderer takes it over the frames that follow, after the battle's screen. Without one, the copies that show what
// code fills in are not worth making. The ad that a video shows is readied by whatever offers the video.
void HomePanel::ForeseeDialogs() const
{
    if (!DrawAhead::IsListening())
        return;
    const int level = GameManager::Instance().level;
    const int best = LocalData::MergeLevel();

    ShopPanel::Foresee(ShopPage::角色页);
    RewardPanel::Foresee();
    TaskPanel::Foresee();
    SettingsPanel::Foresee();
    UIManager::ForeseePanel<SpeedUpPanel>();
    if (level >= FirstAirDropLevel)
        AirDropPanel::Foresee();
    if (best < GameConstant::MaxMergeLevel)
        NewMergePanel::Foresee(best + 1);
    if (IsHeroTooWeak(level))
        LowLevelPanel::Foresee(level);
    for (const Terms::Term toast : {Terms::RewardReceived, Terms::Bought, Terms::BoardFull, Terms::SpeedUpStarted})
        ToastManager::Foresee(Localization::Translate(toast));
}

}
