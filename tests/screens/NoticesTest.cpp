/*
 * Checks the dialogs and notices that the game puts up of its own accord, from the home screen on.
 * Each test starts a GameAtHome from a Save that sets up the condition for its notice, then drags
 * and taps as a player would. What came of it is read from the node tree, from Flow() and from
 * LocalData.
 */
#include "engine/Application.h"
#include "engine/ui/Pointer.h"
#include "game/battle/Hero.h"
#include "game/data/GlobalExcelData.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "support/Level.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;

TEST(NewHeroDialog, ChangesTheHeroAndPaysOnlyForItsVideo)
{
    // Merging the two 1s leaves a 2 in slot 1, which the second drag puts onto the 2 in slot 2 to
    // make a 3. With no diamonds at the start, the balance is exactly what the dialogs have paid.
    GameAtHome game{Save{}.Level(6).Board({1, 1, 2}).Diamonds(0)};
    game.Drag(Slot(0), Slot(1));
    EXPECT_EQ(TextAt("NewMergePanel/LevelText"), "Lv.2");
    EXPECT_EQ(Flow().player->id, 2);
    game.TapWhenReady("NewMergePanel/CloseButton");
    EXPECT_EQ(LocalData::DiamondCount(), 0);

    game.Drag(Slot(1), Slot(2));
    game.TapWhenReady("NewMergePanel/VideoButton");
    game.AdvanceUntil([] { return !FindNode("NewMergePanel"); });

    EXPECT_EQ(LocalData::DiamondCount(), GlobalExcelData::GetShopCameraConfigByLevel(3)->UnlockReward);
    EXPECT_FALSE(FindNode("MergeLimitPanel"));
}

TEST(NewHeroDialog, TheHighestHeroIsFollowedByItsNotice)
{
    GameAtHome game{Save{}.Level(6).Board({})};
    // Two tokens one level below the top go into the first slots of the empty board, so a single
    // merge reaches MaxMergeLevel.
    MergeManager::Instance().AddMergeItem(std::vector(2, GameConstant::MaxMergeLevel - 1));
    game.Drag(Slot(0), Slot(1));

    game.TapWhenReady("NewMergePanel/CloseButton");
    game.TapWhenReady("MergeLimitPanel/CloseButton");

    EXPECT_TRUE(game.CanTap("HomePanel/StartButton"));
}

TEST(WeakHeroDialog, RecommendsALevelAndLetsThePlayerChoose)
{
    GameAtHome game{Save{}.Level(3).Hero(2)};
    game.Tap("HomePanel/StartButton");
    EXPECT_EQ(TextAt("LowLevelPanel/Advice"), "Recommended hero: Lv.3");
    game.TapWhenReady("LowLevelPanel/MergeButton");
    EXPECT_EQ(Flow().state, GameState::合成);

    game.Tap("HomePanel/StartButton");
    game.TapWhenReady("LowLevelPanel/FightButton");
    EXPECT_EQ(Flow().state, GameState::战斗);
    EXPECT_FALSE(FindNode("LowLevelPanel"));
}

TEST(OfflineNotice, ComesAndGoesWithTheNetworkAndIsInNobodysWay)
{
    GameAtHome game{Save{}.Level(6), {.screenHeight = 1440}};
    Application::System().reachable = false;
    game.Advance(1.1);

    const Rect strip = NodeAt("UnlinePanel").WorldRect();
    // No hit at the centre means that the strip lets a tap through to whatever lies below.
    EXPECT_FALSE(Pointer::HitAt(strip.Center()));
    for (const Node* control : game.TappableControls()) {
        const Rect rect = control->WorldRect();
        const auto overlaps = [&](int axis) {
            // Rectangles overlap only if their ranges do so on both axes. The strict comparison
            // lets edges touch.
            return rect.min[axis] < strip.max[axis] && strip.min[axis] < rect.max[axis];
        };
        EXPECT_FALSE(overlaps(0) && overlaps(1)) << control->Path();
    }
    StartLevel(game);

    Application::System().reachable = true;
    game.Advance(1.1);
    EXPECT_FALSE(FindNode("UnlinePanel"));
}

}
