/*
 * Checks the dialog that hands out rewards, for a video or for nothing, and the list of pending
 * rewards that survives a restart. Offer opens it directly with chosen contents, while the last
 * tests reach it through the bars and the stage gift. ClaimByVideo takes the path through the
 * video button. What was paid is read from LocalData, and the layout and the buttons on offer from
 * the node tree.
 */
#include "screens/panels/RewardPanel.h"

#include "framework/pool/Pool.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/GameManager.h"
#include "game/save/LocalData.h"
#include "sdk/startup/GameConfig.h"
#include "support/Economy.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace support;

// By default the dialog has just the plain claim button and multiplies nothing. An offer made
// while another is open waits its turn, so several can be made in a row.
RewardPanel& Offer(std::vector<RewardData> rewards, RewardButtonType kind = RewardButtonType::领取, int ratio = 1)
{
    return UIManager::Instance().OpenPanel<RewardPanel>(
        RewardPanelData{.rewardDatas = std::move(rewards), .buttonType = kind, .videoRewardRatio = ratio});
}

RewardData Diamonds(int count)
{
    return {RewardType::钻石, count};
}

// With ads off, a video counts as watched in the next frame.
void ClaimByVideo(TestGame& game)
{
    // This setting stays off, so later videos in the same test are granted in the same way.
    GameConfig::Instance().haveAd = false;
    game.TapWhenReady("RewardPanel/VideoButton");
    game.Step(2);
}

// The reference is taken by value, so the coroutine itself holds it while it waits. The second
// offer is then made from inside the closing of the first.
Task<> OfferOnceClosed(Ref<RewardPanel> first)
{
    co_await first->IsClosed();
    Offer({Diamonds(20)});
}

TEST(RewardDialog, WhatIsUnclaimedAtARestartIsPaidOnceUnlessItCostsAVideo)
{
    GameAtHome game{Save{}.Diamonds(0).Coins("0")};
    // The save already comes with props, so only the difference counts.
    const int props = PropsOwned();
    // This one could be had only for a video and is lost. The next pays its plain amount, 200
    // rather than the threefold 600, because the video was never watched.
    Offer({Diamonds(5000)}, RewardButtonType::广告领取);
    Offer({Diamonds(200), {RewardType::少量金币, 1}}, RewardButtonType::领取加广告领取, 3);
    Offer({{RewardType::随机道具, 2}});

    game.ComeBack();
    // The first return pays what was pending; the second shows that the list was emptied.
    game.ComeBack();

    EXPECT_EQ(TextAt("DiamondRoot/Count"), "200");
    EXPECT_EQ(LocalData::CoinCount(), AsShown(5 * BasePrice(1)));
    EXPECT_EQ(PropsOwned(), props + 2);
}

TEST(RewardDialog, OneOpenedInsideTheClosingOfAnotherShowsAndKeepsItsPendingList)
{
    GameAtHome game{Save{}.Diamonds(0)};
    // The coroutine must outlive the dialog it waits for, hence a lifetime that is not tied to it.
    engine::Run(Lifetime::Forever(), OfferOnceClosed(&Offer({Diamonds(1)})));

    game.TapWhenReady("ReceiveButton");
    EXPECT_EQ(TextAt("RewardPanel/Amount"), "x20");
    // The first dialog clears its own pending rewards on closing. This must not take those of the
    // second with it, or a restart now would lose the 20 diamonds.
    EXPECT_EQ(LocalData::GetLostRewardDatas(), std::vector{Diamonds(20)});

    game.TapWhenReady("ReceiveButton");
    game.ComeBack();
    EXPECT_EQ(LocalData::DiamondCount(), 21);
}

TEST(RewardDialog, ALaterOfferWaitsAndIsNotTakenByTheVideoOfTheFirst)
{
    GameAtHome game{Save{}.Diamonds(0)};
    GameConfig::Instance().haveAd = false;
    RewardPanel& dialog = Offer({Diamonds(100)}, RewardButtonType::领取加广告领取, 2);
    Offer({Diamonds(1)});
    EXPECT_EQ(TextAt("RewardPanel/VideoButton"), "Claim x2");

    // Both buttons are pressed before another frame, so the plain claim overtakes the video. The
    // 100 diamonds are paid once, without the factor of 2, and the late video must not claim the
    // second offer, which still holds its single diamond afterwards.
    dialog.OnClickVideoButton();
    dialog.OnClickReceiveButton();
    game.Advance(1);
    EXPECT_EQ(LocalData::DiamondCount(), 100);
    EXPECT_FALSE(FindNode("RewardPanel/VideoButton"));

    game.Tap("ReceiveButton");
    EXPECT_EQ(LocalData::DiamondCount(), 101);
    EXPECT_FALSE(FindNode("RewardPanel"));
}

TEST(RewardDialog, AVideoMultipliesEveryKindOfReward)
{
    GameAtHome game{Save{}.Hero(2).Diamonds(0).Coins("0").Board({1}).Props(PropType::击退波, 0)};
    // With a ratio of 3, 2.5m coins become 7,500,000, 7 diamonds become 21, one hero becomes three
    // tokens in the next free slots, and 4 props become 12.
    Offer({{RewardType::金币, "2.5m"}, Diamonds(7), {RewardType::角色, 2}, {RewardType::击退波, 4}},
          RewardButtonType::领取加广告领取, 3);

    ClaimByVideo(game);

    EXPECT_EQ(LocalData::CoinCount(), 7'500'000);
    EXPECT_EQ(LocalData::DiamondCount(), 21);
    EXPECT_EQ(LocalData::GetSlotItemLevels(), (std::vector{1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(LocalData::GetPropCount(PropType::击退波), 12);
    EXPECT_TRUE(LocalData::GetLostRewardDatas().empty());
}

TEST(RewardDialog, GrowsByRowsOfFourCellsWhichGoBackToTheirPool)
{
    GameAtHome game;
    Ref<Pool> pool;
    // Nine cells need three rows, eight and five need two, and two need one. Each further row adds
    // 242 to the height: 560, 802, 1044.
    for (const auto& [count, height] : {std::pair{9, 1044}, {8, 802}, {5, 802}, {2, 560}}) {
        Offer(std::vector(count, Diamonds(1)));
        EXPECT_EQ(NodeAt("RewardPanel/Bg").Size().y, height);
        EXPECT_EQ(NodeAt("RewardPanel/Cells").ChildCount(), count);
        pool = PoolManager::GetPool(NodeAt("RewardItem"));
        game.TapWhenReady("ReceiveButton");
    }
    // The first round needs the most cells. Had later rounds not reused them, the total would have
    // grown beyond 9.
    EXPECT_EQ(pool->totalCount(), 9);
}

TEST(RewardDialog, TheBarsRefillForAVideoAndForNothingElse)
{
    GameAtHome game{Save{}.Hero(6).Diamonds(0).Coins("0")};

    game.Tap("CoinRoot/PlusButton");
    EXPECT_FALSE(game.CanTap("DiamondRoot/PlusButton"));
    // A refill has no plain claim button, so the only ways out are the video and closing.
    EXPECT_FALSE(FindNode("ReceiveButton"));
    ClaimByVideo(game);
    EXPECT_EQ(LocalData::CoinCount(), AsShown(8 * BasePrice(2)));

    game.Tap("DiamondRoot/PlusButton");
    game.TapWhenReady("RewardPanel/CloseButton");
    EXPECT_EQ(TextAt("DiamondRoot/Count"), "0");
    game.Tap("DiamondRoot/PlusButton");
    ClaimByVideo(game);
    EXPECT_EQ(TextAt("DiamondRoot/Count"), "500");
}

TEST(RewardDialog, EachStageGiftIsOfferedUntilItIsClaimed)
{
    const struct {
        int level;
        int diamonds; // None where there is no gift.
    } stages[] = {{3, 0}, {4, 300}, {9, 0}, {10, 600}, {20, 900}, {45, 0}};

    GameAtHome game;
    for (const auto& [level, diamonds] : stages) {
        SCOPED_TRACE(level);
        LocalData::SetDiamondCount(0);
        LocalData::SetGameLevel(level);
        // One game runs through all stages, so going home again is what makes the screen look at
        // the new level.
        GameManager::Instance().GoToHome();
        game.Step();
        ASSERT_EQ(FindNode("GiftButton") != nullptr, diamonds > 0);
        if (diamonds == 0)
            continue;

        game.Tap("GiftButton");
        // Closing the dialog does not use up the gift; only the claim after the second tap removes
        // the button.
        game.TapWhenReady("RewardPanel/CloseButton");
        game.Tap("GiftButton");
        ClaimByVideo(game);
        EXPECT_EQ(LocalData::DiamondCount(), diamonds);
        EXPECT_FALSE(FindNode("GiftButton"));
    }
}

}
}
