#include "game/data/GlobalExcelData.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "support/Sparring.h"

#include <gtest/gtest.h>

// The whole game's pace is proven by `autoplay`, and each hero's gain by `spar --heroes`.
namespace game {
namespace {

using support::Bout;
using support::Sparring;

TEST(Balance, LevelOneIsWonWithoutATouchAndShowsACrowdForTheBomb)
{
    for (const char* group : {"A", "B"}) {
        Sparring sparring(group);
        sparring.usesRapidFire = false;
        const Bout bout = sparring.Fight(1, 1);
        EXPECT_TRUE(bout.isWon) << group;
        EXPECT_GE(bout.largestCrowd, GameConstant::TipBombMonsterCount) << group;
    }
}

TEST(Balance, ALevelIsWonByItsHeroAndLostByOneThreeBelow)
{
    Sparring sparring;
    for (const auto& [level, hero] : {std::pair{5, 5}, {14, 11}, {30, 18}, {44, 23}, {60, 30}}) {
        EXPECT_TRUE(sparring.Fight(hero, level).isWon) << level;
        EXPECT_FALSE(sparring.Fight(hero - 3, level).isWon) << level;
    }
}

// Tokens are bought in batches of 1, 2, 4 and so on, each batch merged into one and sold, in the best order there is.
TEST(Balance, BuyingMergingAndSellingNeverEarnsThePriceOfFourTokens)
{
    const support::Arena arena;
    const auto salePrice = [](int level) {
        return BigInt(GlobalExcelData::GetShopCameraConfigByLevel(level)->PriceCoin, 10);
    };

    for (int level = 1; level <= GameConstant::MaxMergeLevel; ++level) {
        std::vector<BigInt> takings{0}; // The most that so many tokens can be sold for.
        BigInt spent = 0;
        for (int bought = 1; bought <= 64; ++bought) {
            spent += MergeManager::Instance().GetCoinBuyPriceByLevel(level);
            LocalData::AddLevelBuyCount(level);

            BigInt best = 0;
            for (int merges = 0; (1 << merges) <= bought && level + merges <= GameConstant::MaxMergeLevel; ++merges)
                best = std::max<BigInt>(best, takings[bought - (1 << merges)] + salePrice(level + merges));
            takings.push_back(best);
            ASSERT_TRUE(best - spent < 4 * salePrice(level)) << bought << " tokens of level " << level;
        }
    }
}

}
}
