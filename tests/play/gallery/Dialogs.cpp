/*
 * Sets up pictures of the shop, the panels and the testers' screens. An entry combines a stage
 * with a save to begin from. Taps gets to a panel through the buttons, as a player would, while
 * Open asks UIManager for it once home is reached. The longer stages are built from these two and
 * add what they need before or after.
 */
#include "framework/ui/UIManager.h"
#include "game/Ports.h"
#include "game/save/LocalData.h"
#include "play/gallery/Gallery.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/PraisePanels.h"
#include "screens/testing/GMPanel.h"
#include "screens/testing/TestScreens.h"
#include "support/Home.h"

namespace gallery {
namespace {

using namespace screens;
using namespace support;

Save Regular()
{
    return Save{}.Level(3).Hero(8).Coins("912400").Diamonds(700).Board({8, 6, 5, 5, 4, 3, 3, 2, 1});
}

Save WithPackages(int secondsLeft)
{
    return Regular().Set("IsTimePackageUnlocked", 1).Set("TimePackageCount", 2).Set("TimePackageOpenTime", secondsLeft);
}

Entry::Prepare From(const Save& save)
{
    // The save is copied into the lambda, which outlives the temporary that From is given.
    return [save](GameOptions& options) { options.firstSave = save; };
}

Entry::Stage Taps(std::vector<std::string> paths)
{
    // An empty list of paths shows the home screen itself, which the package entries make use of.
    return [paths](TestGame& game) {
        ReachHome(game);
        for (const std::string& path : paths)
            game.TapWhenReady(path);
        game.Advance(1);
    };
}

template <class Panel>
void Open(TestGame& game)
{
    ReachHome(game);
    UIManager::Instance().OpenPanel<Panel>();
    game.Advance(1.2);
}

void RunOutOfBombs(TestGame& game)
{
    // Taps returns a stage, which is run here on the spot. Its closing second passes before the
    // shop is opened from within the battle.
    Taps({"StartButton"})(game);
    Service<ScreenPort>().OpenPropShop(PropType::炸弹);
    game.Advance(0.5);
}

void ListTasks(TestGame& game)
{
    ReachHome(game);
    // The counts are in place before the button opens the panel. Taps goes through ReachHome a
    // second time, so that has to work from home as well.
    LocalData::SetTaskProgressCountByType(TaskType::购买x个角色, 230);
    LocalData::SetTaskProgressCountByType(TaskType::合成x次角色, 7);
    LocalData::SetTaskProgressCountByType(TaskType::击杀x个敌人, 96);
    Taps({"TaskButton"})(game);
}

void WriteAtLength(TestGame& game)
{
    Open<FeedBackPanel>(game);
    game.Tap("BugToggle");
    game.Tap("AdviceInput");
    // Five times 48 characters make 240, all meant for AdviceInput, the field tapped last.
    for (int line = 0; line < 5; ++line)
        game.Type("The kettle got stuck behind the gate once more. ");
    game.Tap("Email/InputField");
    game.Type("player@example.com");
}

const Entry heroes{"shop-heroes", Taps({"ShopButton"}), From(Regular())};
const Entry lastHeroes{"shop-last-heroes", Taps({"ShopButton"}), From(Regular().Hero(30))};
const Entry props{"shop-props", Taps({"ShopButton", "PropButton"}), From(Regular())};
const Entry paused{"shop-battle", RunOutOfBombs, From(Regular())};
const Entry bigDrop{"airdrop-big", Open<BigAirDropPanel>, From(Regular())};
const Entry smallDrop{"airdrop-small", Open<SmallAirDropPanel>, From(Regular())};
const Entry counting{"package-counting", Taps({}), From(WithPackages(464))};
const Entry ready{"package-ready", Taps({}), From(WithPackages(0))};
const Entry settings{"settings", Taps({"SettingsButton", "Bgm/Switch"}), From(Regular())};
const Entry speedUp{"speed-up", Taps({"SpeedUpButton"}), From(Regular())};
const Entry tasks{"tasks", ListTasks, From(Regular())};
const Entry rating{"rating", Open<AndroidPraisePanel>, From(Regular())};
const Entry plainRating{"rating-plain", Open<IosPraisePanel>, From(Regular())};
const Entry feedback{"feedback", Open<FeedBackPanel>, From(Regular())};
const Entry fullFeedback{"feedback-full", WriteAtLength, From(Regular())};
const Entry developer{"testers-panel", Open<GMPanel>, From(Regular())};
const Entry services{"testers-services", Open<SDKDebugPanel>, From(Regular())};
const Entry interstitial{"testers-interstitial", Open<TestInsertAdPanel>, From(Regular())};

}
}
