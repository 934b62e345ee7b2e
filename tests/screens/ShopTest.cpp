/*
 * Checks what the shop offers and sells, both from the home screen and in the middle of a battle.
 * The helpers find a row by its level or prop type and turn the visible buttons of a list into a
 * string of letters, so that a whole list is compared at once. Purchases are checked against the
 * balances, the board and the prices that MergeManager gives. The battle tests also follow the
 * game's time, which stands still while the shop is open.
 */
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/util/NumberUtils.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "support/Home.h"
#include "support/Level.h"
#include "support/SentEvents.h"
#include "support/Video.h"

#include <gtest/gtest.h>

namespace {

using namespace game;
using namespace support;

// Rows are in order of level. Levels start at 1 and children at 0.
Node& HeroRow(int level)
{
    return NodeAt("RoleScrollView/Content").Child(level - 1);
}

Node& PropRow(PropType type)
{
    // The same holds for props, whose enum values start at 1.
    return NodeAt("PropScrollView/Content").Child(static_cast<int>(type) - 1);
}

// A letter to a row, for each child that is showing.
std::string Showing(std::string_view list, std::initializer_list<std::string_view> children)
{
    // Children passed together need different first letters to be told apart. A row that shows two
    // of them adds two letters: "DDGLL" is four rows, the second with both a price and the hand.
    std::string letters;
    for (Node* row : NodeAt(list).At("Content").Children())
        for (const std::string_view child : children)
            if (row->At(child).IsActive())
                letters += child.front();
    return letters;
}

TEST(Shop, RowsAreForCoinsDiamondsOrLockedByTheBestHero)
{
    GameAtHome game;
    // The rows are pooled, so each opening also shows whether the last one has left anything behind.
    for (const auto& [best, forSale] :
         {std::pair{10, "CCCCCCDD"}, {1, ""}, {3, "C"}, {6, "CCDD"}, {5, "CCC"}, {2, ""}}) {
        LocalData::SetMergeLevel(best);
        game.Tap("ShopButton");
        game.Step();

        std::string expected = forSale;
        // The list has one row more than there are levels, and every row after those for sale is
        // locked. For a best hero of 3 that is one C followed by nothing but L.
        expected.resize(static_cast<std::size_t>(GameConstant::MaxMergeLevel) + 1, 'L');
        EXPECT_EQ(Showing("RoleScrollView", {"CoinButton", "DiamondButton", "LockButton"}), expected) << best;
        // White leaves the picture untinted. The best hero has that, and the one after it does
        // not.
        EXPECT_EQ(HeroRow(best).At("Thumbnail").Get<Image>().GetColor(), Color::White);
        EXPECT_NE(HeroRow(best + 1).At("Thumbnail").Get<Image>().GetColor(), Color::White);
        EXPECT_EQ(Showing("RoleScrollView", {"Mystery"}), "M");
        // The list opens with the row four below the best hero at its top edge, or with the first
        // row if there is none: row 6 for a best of 10, row 1 for a best of 3.
        EXPECT_NEAR(HeroRow(std::max(best - 4, 1)).WorldRect().max.y, NodeAt("RoleScrollView").WorldRect().max.y, 10);
        game.Tap("ShopPanel/Close");
    }
}

TEST(Shop, AHeroCostsWhatItsRowSaysUntilTheBoardIsFull)
{
    // Far beyond 64 bits, so the price has to be taken off without any loss of digits.
    const BigInt wealth = Power(10, 30);
    // Ten tokens leave two of the twelve slots free, enough for the first two purchases but not
    // for the third.
    GameAtHome game{Save{}.Hero(6).Coins(ToString(wealth)).Diamonds(100'000).Board(std::vector(10, 1))};
    const MergeManager& board = MergeManager::Instance();
    // The prices are read before buying, because a purchase changes the coin price. The label is
    // compared with the new one further down.
    const BigInt coinPrice = board.GetCoinBuyPriceByLevel(2);
    const int diamondPrice = board.GetDiamondBuyPriceByLevel(4);
    game.Tap("ShopButton");
    EXPECT_EQ(TextAt("RoleScrollView/DiamondButton"), std::to_string(board.GetDiamondBuyPriceByLevel(3)));

    game.Tap(HeroRow(2).At("CoinButton"));
    game.Tap(HeroRow(4).At("DiamondButton"));
    // The board is full by now, so this must bring a toast, with no payment and no third event.
    game.Tap(HeroRow(3).At("DiamondButton"));

    EXPECT_EQ(LocalData::GetSlotItemLevels(), (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 4}));
    EXPECT_EQ(LocalData::CoinCount(), wealth - coinPrice);
    EXPECT_EQ(LocalData::DiamondCount(), 100'000 - diamondPrice);
    EXPECT_EQ(HeroRow(2).At("CoinButton/Label").Get<Text>().GetText(),
              NumberUtils::BigIntegerToShowString(board.GetCoinBuyPriceByLevel(2)));
    EXPECT_TRUE(IsToasting(Terms::BoardFull));
    EXPECT_EQ(SentEvents::Named("item_get").size(), 2);
}

TEST(Shop, OffersTheCurrencyThatIsLacking)
{
    GameAtHome game{Save{}.Hero(6).Coins("0").Diamonds(0).Board({})};
    game.Tap("ShopButton");

    for (const auto& [level, button, title] :
         {std::tuple{2, "CoinButton", Terms::NotEnoughCoins}, {3, "DiamondButton", Terms::NotEnoughDiamonds}}) {
        game.Tap(HeroRow(level).At(button));
        EXPECT_EQ(TextAt("RewardPanel/Title"), Localization::Translate(title));
        game.TapWhenReady("RewardPanel/CloseButton");
    }
    // A purchase that could not be paid must not have left a token behind.
    EXPECT_EQ(MergeManager::Instance().GetEmptySlotCount(), GameConstant::SlotCount);
}

TEST(Shop, StopsABattleThroughTwoVideosAndLetsItGoOnAtClosing)
{
    GameAtHome game{Save{}.Level(2).Hero(2).Diamonds(0).Props(PropType::医疗包, 0)};
    StartLevel(game);
    AwaitWave(game);
    // With no med kit in stock, tapping its button in the battle opens the shop.
    game.TapWhenReady("GamePanel/Prop2");
    game.Step();
    // Read once the shop is open, as the mark that time must not move from.
    const double pausedAt = Time::Now();
    EXPECT_FALSE(FindNode("ShopPanel/RoleButton"));
    EXPECT_EQ(Showing("PropScrollView", {"DiamondButton", "LockButton", "GuideHand"}), "DDGLL");
    EXPECT_EQ(PropRow(PropType::击退波).At("Desc").Get<Text>().GetText(),
              Localization::Translate(Terms::UnlocksAtLevel, 4));

    int bags = 0;
    for (int video = 1; video <= 2; ++video) {
        // Buys until the diamonds run out, which brings up the reward dialog. The tap that fails
        // is not counted: with an empty purse the first tap already opens the dialog and bags
        // stays as it was. The first video therefore follows no purchase at all, and the second
        // follows as many as its diamonds allow.
        for (game.Tap(PropRow(PropType::医疗包).At("DiamondButton")); !FindNode("RewardPanel"); ++bags)
            game.Tap(PropRow(PropType::医疗包).At("DiamondButton"));
        WatchVideo(game, "RewardPanel/VideoButton");
        EXPECT_EQ(LocalData::DiamondCount(),
                  video * GameConstant::DiamondCountByAds - bags * GameConstant::DiamondCostByProp);
    }
    EXPECT_GT(bags, 0);
    EXPECT_EQ(LocalData::GetPropCount(PropType::医疗包), bags);
    EXPECT_EQ(PropRow(PropType::医疗包).At("Count").Get<Text>().GetText(),
              Localization::Translate(Terms::PropsOwned, bags));
    // Exactly equal, since neither the purchases nor the two videos may let the battle go on.
    EXPECT_EQ(Time::Now(), pausedAt);

    game.Tap("ShopPanel/Close");
    game.Advance(1);
    EXPECT_NEAR(Time::Now(), pausedAt + 1, 0.1);
}

TEST(Shop, NeitherThePointingHandNorThePauseComesHome)
{
    GameAtHome game{Save{}.Level(4).Hero(4)};
    StartLevel(game);
    // While the home screen is still sliding out, and twice over.
    Service<ScreenPort>().OpenPropShop(PropType::炸弹);
    // The later call decides where the hand points: at the fourth row instead of the first.
    Service<ScreenPort>().OpenPropShop(PropType::击退波);
    game.Step();
    EXPECT_EQ(Showing("PropScrollView", {"DiamondButton", "GuideHand"}), "DDDDG");
    game.Tap("ShopPanel/Close");
    game.Advance(1);
    GameManager::Instance().GoToHome();

    game.TapWhenReady("ShopButton");
    game.Tap("PropButton");
    EXPECT_EQ(Showing("PropScrollView", {"DiamondButton", "GuideHand"}), "DDDD");
    // Two openings but one closing: a pause counted twice would leave the time standing still
    // here.
    EXPECT_EQ(Time::Scale(), 1);
    game.Tap("RoleButton");
    EXPECT_FALSE(FindNode("PropScrollView"));
}

}
