/*
 * Tests the air drop crates: what they hold, how good their heroes are, how often they come and
 * when they pay. The board decides much of this, so the tests start from a save with a set number
 * of empty slots. What a crate shows is read as a string of letters, and what it paid is measured
 * by the props owned and the slots left.
 */
#include "framework/ui/UIManager.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/AirDropPanel.h"
#include "screens/panels/RewardItem.h"
#include "sdk/startup/GameConfig.h"
#include "support/Economy.h"
#include "support/Home.h"
#include "support/Video.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace support;

// Heroes, props and coins, a letter to a cell.
std::string Cells()
{
    // Follows the order of the cells, so a test compares both what is offered and where.
    std::string letters;
    for (const RewardItem* cell : NodeAt("RewardRoot").AllInChildren<RewardItem>())
        letters += cell->rewardData.type == RewardType::角色   ? 'H'
                   : cell->rewardData.type == RewardType::金币 ? 'C'
                                                               : 'P';
    return letters;
}

Save WithEmptySlots(int count)
{
    // Fills the remaining slots with heroes of level 1 and leaves exactly count of them empty.
    return Save{}.Hero(6).Board(std::vector(static_cast<std::size_t>(GameConstant::SlotCount - count), 1));
}

TEST(AirDrop, ACrateHoldsNoMoreHeroesThanTheBoardHasRoomFor)
{
    GameAtHome game{WithEmptySlots(7)};
    // One row for each number of empty slots, from 7 down to 0. Heroes come first, up to six and
    // no more than there is room for, then two props, then coins up to eight cells. The small
    // crate matches the first four cells: with three slots, HHHPPCCC and HHHP.
    for (const auto& [big, small] : {std::pair{"HHHHHHPP", "HHHH"},
                                     {"HHHHHHPP", "HHHH"},
                                     {"HHHHHPPC", "HHHH"},
                                     {"HHHHPPCC", "HHHH"},
                                     {"HHHPPCCC", "HHHP"},
                                     {"HHPPCCCC", "HHPP"},
                                     {"HPPCCCCC", "HPPC"},
                                     {"PPCCCCCC", "PPCC"}}) {
        for (const bool isBig : {true, false}) {
            Service<ScreenPort>().OpenAirDrop(isBig);
            EXPECT_EQ(Cells(), isBig ? big : small);
            game.TapWhenReady("WindowRoot/Close");
        }
        // Closing pays nothing, so the board is filled by hand, one slot a row. In the last row it
        // is already full.
        if (MergeManager::Instance().GetEmptySlotCount() > 0)
            MergeManager::Instance().AddMergeItem(1);
    }
}

TEST(AirDrop, LowerHeroesAreLikelier)
{
    GameAtHome game;
    const std::map<int, std::map<int, double>> chances{{3, {{1, 1.0}}},
                                                       {4, {{1, 0.6}, {2, 0.4}}},
                                                       {5, {{1, 0.5}, {2, 0.3}, {3, 0.2}}},
                                                       {10, {{5, 0.4}, {6, 0.3}, {7, 0.2}, {8, 0.1}}}};
    // The best hero on offer is two levels below the player's own, and at most four levels are
    // drawn: 10 gives 5 to 8.
    for (const auto& [best, expected] : chances) {
        LocalData::SetMergeLevel(best);
        std::map<int, double> shares;
        for (int draw = 0; draw < 5000; ++draw)
            shares[AirDropPanel::GetRandomRoleLevel()] += 1.0 / 5000;

        // Must come before the loop, as shares[level] adds a missing level and would hide that it
        // was not drawn.
        EXPECT_EQ(shares.size(), expected.size());
        // With 5000 draws a share strays by about 0.007 at most as its standard deviation, so
        // 0.025 leaves ample room for chance.
        for (const auto& [level, chance] : expected)
            EXPECT_NEAR(shares[level], chance, 0.025) << best << ", " << level;
    }
}

TEST(AirDrop, BothCratesComeInTurnAndPayOnlyForAVideo)
{
    // A full board keeps heroes out of the crates, and two props remain as the sign of payment.
    GameAtHome game{WithEmptySlots(0).Level(4)};
    const auto crate = [] { return FindNode("AirDropRoot")->ChildCount() > 0; };
    game.AdvanceUntil(crate, GameConstant::AirDropRefreshTime + 1);

    std::string kinds;
    for (int drop = 0; drop < 6; ++drop) {
        game.Advance(1.1);
        game.Tap(NodeAt("AirDropRoot").Child(0));
        const bool isBig = FindNode("BigAirDropPanel") != nullptr;
        kinds += isBig ? 'B' : 's';

        const int props = PropsOwned();
        // Drops 0 and 3 are closed without a video and must pay nothing.
        const bool watches = drop % 3 != 0;
        if (watches)
            WatchVideo(game, "WindowRoot/VideoButton");
        else
            game.TapWhenReady("WindowRoot/Close");
        EXPECT_EQ(PropsOwned(), props + (watches ? 2 : 0));
        EXPECT_FALSE(FindNode("RewardRoot"));

        // The next crate may come no earlier than two seconds before the refresh time and no later
        // than one after it.
        EXPECT_FALSE(game.TryAdvanceUntil(crate, GameConstant::AirDropRefreshTime - 2));
        game.AdvanceUntil(crate, 3);
    }
    // The kinds are random within limits: no two big ones in a row, and no four small ones.
    EXPECT_EQ(kinds.find("BB"), std::string::npos) << kinds;
    EXPECT_EQ(kinds.find("ssss"), std::string::npos) << kinds;
}

TEST(AirDrop, IsPaidOnceThoughShownTwiceAskedForTwiceAndClosedMeanwhile)
{
    GameAtHome game{WithEmptySlots(7)};
    const int props = PropsOwned();
    game.Advance(3);
    GameConfig::Instance().haveAd = false; // Then every request is granted, a frame later.

    UIManager::Instance().OpenPanel<BigAirDropPanel>();
    auto& dialog = UIManager::Instance().OpenPanel<BigAirDropPanel>();
    dialog.OnClickVideoButton();
    dialog.OnClickVideoButton();
    // Closed while both requests are still waiting for their answer, which the next frames bring.
    dialog.Close();
    game.Step(3);

    // Six heroes went into seven slots. A second payment would fill the last slot and add two more
    // props.
    EXPECT_EQ(MergeManager::Instance().GetEmptySlotCount(), 1);
    EXPECT_EQ(PropsOwned(), props + 2);
}

}
