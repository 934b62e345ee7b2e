/*
 * Checks the merge board: dropping, merging, selling and buying tokens, and the prices behind
 * them. The tests set up a board through a save, drag or tap, then compare the saved slot levels
 * with the badges and texts on screen, so data and view have to agree. Price tests set the coin
 * balance or the number of earlier purchases directly. Amounts are held as BigInt, because
 * repeated buying takes prices past the built-in number types.
 */
#include "framework/ui/UIManager.h"
#include "game/data/GameConstant.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/HomePanel.h"
#include "support/Economy.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace support;

// Without the empty slots at its end.
std::vector<int> SavedBoard()
{
    std::vector<int> levels = LocalData::GetSlotItemLevels();
    // Gaps in the middle stay: {1, 0, 1, 0, 0} becomes {1, 0, 1}.
    while (!levels.empty() && levels.back() == 0)
        levels.pop_back();
    return levels;
}

std::string Badge(int slot)
{
    const std::string path = fmt::format("Badges/Badge{}", slot);
    // A slot with no badge reads as "0", the same as an empty slot in the saved levels.
    return FindNode(path) ? TextAt(path) : "0";
}

TEST(MergeBoard, EachPlaceHasItsDropRule)
{
    // Equal levels merge, different ones change places and an empty slot takes the token. Two of
    // level 30 do not merge. A drop on its own slot or outside the board, or a drag from an empty
    // slot, changes nothing.
    const std::vector<int> start{3, 3, 5, 0, 30, 30};
    const struct {
        int from;
        const char* to;
        std::vector<int> board;
        int merges = 0;
        bool isSold = false;
    } drops[] = {
        {0, "Slot1", {0, 4, 5, 0, 30, 30}, 1},
        {0, "Slot2", {5, 3, 3, 0, 30, 30}},
        {0, "Slot3", {0, 3, 5, 3, 30, 30}},
        {0, "Trash", {0, 3, 5, 0, 30, 30}, 0, true},
        {4, "Slot5", start},
        {0, "Slot0", start},
        {0, "ShopButton", start},
        {3, "Slot0", start},
    };

    for (const auto& drop : drops) {
        SCOPED_TRACE(fmt::format("{} to {}", drop.from, drop.to));
        GameAtHome game{Save{}.Hero(30).Coins("0").Board(start)};
        // Forty earlier purchases push up the buying price of level 3, so a sale paid at that
        // price would show.
        LocalData::SetLevelBuyCount(3, 40);

        game.Drag(Slot(drop.from), NodeAt(drop.to));

        EXPECT_EQ(SavedBoard(), drop.board);
        EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::合成x次角色), drop.merges);
        EXPECT_EQ(LocalData::CoinCount(), drop.isSold ? BasePrice(3) : 0); // However often it has been bought.
        game.Advance(1);
        for (int slot = 0; slot < std::ssize(drop.board); ++slot) {
            EXPECT_EQ(Badge(slot), std::to_string(drop.board[slot]));
            EXPECT_EQ(NodeAt("Tokens").Child(slot).Scale(), Vec2(1));
        }
    }
}

TEST(MergeBoard, AMergeToANewBestLevelIsCelebratedAndKept)
{
    // The best level so far is 2, so merging the two 2s into a 3 sets a new best.
    GameAtHome game{Save{}.Hero(2).Board({2, 2, 1}), {.screenHeight = 1440}};

    game.Drag(Slot(1), Slot(0));

    EXPECT_TRUE(FindNode("NewMergePanel"));
    EXPECT_EQ(TextAt("CoinRoot/Profit"), Shown(Profit(3) + Profit(1)) + "/s");
    game.ComeBack();
    EXPECT_EQ(LocalData::MergeLevel(), 3);
    // Slot 0 holds the 3, slot 1 is empty and slot 2 keeps its 1.
    EXPECT_EQ(Badge(0) + Badge(1) + Badge(2), "301");
}

TEST(MergeBoard, ADragHeldWhileTheScreenClosesIsOver)
{
    GameAtHome game{Save{}.Board({1, 1})};
    // The token is still held when its panel closes, so the release finds no board under it.
    game.Press(Slot(0));

    UIManager::Instance().ClosePanel<HomePanel>();
    game.Step();
    game.Release();
    UIManager::Instance().OpenPanel<HomePanel>(false);
    // Had the drag lived on into the new panel, this tap on the trash could have sold the token.
    game.Tap("Trash");

    EXPECT_EQ(SavedBoard(), (std::vector{1, 1}));
}

TEST(MergeBoard, ATokenGrantedWithoutAViewIsKept)
{
    // A plain TestGame has not been taken to the home screen, so no board view exists when the
    // token is granted.
    TestGame game{{.firstSave = Save{}.Hero(4).Board({1})}};

    MergeManager::Instance().AddMergeItem(4);

    game.Restart();
    ReachHome(game);
    EXPECT_EQ(Badge(1), "4");
}

TEST(MergeBoard, BuyingFillsTheFirstGapAndRaisesThePriceUntilTheMoneyRunsOut)
{
    GameAtHome game{Save{}.Board({1, 0, 1})};
    // Just enough for one token, so the price shown must be the base price of level 1.
    LocalData::SetCoinCount(BasePrice(1));
    EXPECT_EQ(TextAt("BuyButton/Price"), Shown(BasePrice(1)));

    game.Tap("BuyButton");
    EXPECT_EQ(SavedBoard(), (std::vector{1, 1, 1}));
    const BigInt raised = MergeManager::Instance().GetCoinBuyPriceByLevel(1);
    EXPECT_GT(raised, BasePrice(1));
    EXPECT_EQ(TextAt("BuyButton/Price"), Shown(raised));

    // Tops the balance up by just the raised price, so the second purchase empties it and the
    // third has to be refused.
    LocalData::SetCoinCount(LocalData::CoinCount() + raised);
    game.Tap("BuyButton");
    EXPECT_EQ(TextAt("CoinRoot/Count"), "0");

    game.Tap("BuyButton");
    EXPECT_EQ(TextAt("RewardPanel/Title"), "Not enough coins");
    // Three tokens after the gap was filled and a fourth from the second purchase. The refused one
    // adds neither a token nor a count.
    EXPECT_EQ(SavedBoard().size(), 4u);
    EXPECT_EQ(LocalData::GetLevelBuyCount(1), 2);
    EXPECT_EQ(LocalData::GetTaskProgressCountByType(TaskType::购买x个角色), 2);
}

TEST(MergeBoard, AFullBoardTakesNoMoney)
{
    GameAtHome game{Save{}.Coins("5000").Board(std::vector(GameConstant::SlotCount, 1))};

    game.Tap("BuyButton");

    EXPECT_EQ(LocalData::CoinCount(), 5000);
    EXPECT_EQ(TextAt("ToastItem"), "Board full! Merge, or drag a hero to Sell.");
}

TEST(MergeBoard, TheButtonOffersTheBestAffordableOfFiveLevels)
{
    const GameAtHome game{Save{}.Hero(9)};

    // With a best hero of 9 the offer stops at level 5 however rich the player is. One coin below
    // the price of level 4 gives level 3. When not even level 1 is affordable, level 5 is shown
    // again.
    for (const auto& [coins, level] :
         {std::pair{BasePrice(9), 5}, {BasePrice(4) - 1, 3}, {BasePrice(1), 1}, {BasePrice(1) - 1, 5}}) {
        LocalData::SetCoinCount(coins);
        EXPECT_EQ(TextAt("BuyButton/Price"), Shown(BasePrice(level))) << coins;
    }
}

TEST(MergeBoard, PricesGoOnRisingPastThirtyTwoBitsAndPastTheLargestFloat)
{
    GameAtHome game;
    const MergeManager& board = MergeManager::Instance();

    BigInt previous = 0;
    for (int bought = 0; bought < 2500; ++bought) {
        LocalData::SetLevelBuyCount(1, bought);
        // Strictly dearer at each step, so a price that stuck through rounding or fell through
        // overflow would fail at that count.
        ASSERT_GT(board.GetCoinBuyPriceByLevel(1), previous) << bought;
        previous = board.GetCoinBuyPriceByLevel(1);
    }
    // After so many purchases the diamond price has reached the largest int and must stay there
    // instead of wrapping round.
    EXPECT_EQ(board.GetDiamondBuyPriceByLevel(1), std::numeric_limits<int>::max());

    // Seven coins more than a huge price. Exactly 7 must remain, which fails if the subtraction
    // loses any digits.
    LocalData::SetCoinCount(previous + 7);
    game.Tap("BuyButton");
    EXPECT_EQ(LocalData::CoinCount(), 7);
}

}
}
