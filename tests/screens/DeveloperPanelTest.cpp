/*
 * Drives the developer panel by taps and typed text, then reads the game's own state to see what
 * was stored. The fixture starts a debug-flavour game and opens the panel by tapping the home
 * screen's level text, so its tests begin with the rows in reach. A separate test makes the same
 * tap with default options and expects no panel. Results are read from singletons, saved data and
 * home screen texts more than from the panel.
 */
#include "engine/Application.h"
#include "engine/ui/TextField.h"
#include "framework/events/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "sdk/config/SDKLocalData.h"
#include "sdk/startup/GameConfig.h"
#include "sdk/startup/SDKInitType.h"
#include "support/Home.h"

#include <gtest/gtest.h>

namespace {

using namespace sdk;
using namespace support;

class DeveloperPanel : public testing::Test {
protected:
    DeveloperPanel()
    {
        game.Tap("HomePanel/LevelText");
        game.Advance(1);
    }

    // Empties the field before typing, so nothing the row showed before can mix with the text to
    // be saved.
    void Set(const std::string& row, std::string_view text)
    {
        NodeAt(row + "/Input").Get<TextField>().SetText("");
        game.Tap(row + "/Input");
        game.Type(text);
        game.Tap(row + "/Save");
    }

    // Starting from no diamonds makes the 2000 checked later the work of the button alone.
    GameAtHome game{Save{}.Diamonds(0), {.flavour = app::Flavour::Debug}};
};

TEST(DeveloperPanelInRelease, StaysShut)
{
    GameAtHome game;
    game.Tap("HomePanel/LevelText");
    EXPECT_FALSE(FindNode("GMPanel"));
}

TEST_F(DeveloperPanel, SetsLevelsAndTheGroupWithinTheirRanges)
{
    Set("MergeLevel", std::to_string(GameConstant::MaxMergeLevel));
    Set("GameLevel", "3");
    Set("TestGroup", "B");
    // Taken while group B is active. The level stays 3, so a different row address at the end can
    // come only from the change to group A.
    const LevelConfigExcelItem* hardRow = GameManager::Instance().levelConfig;

    // One past the maximum, zero, and a number with a letter behind it. Each must leave the stored
    // level at the maximum.
    for (const std::string& wrong :
         {std::to_string(GameConstant::MaxMergeLevel + 1), std::string("0"), std::string("2x")})
        Set("MergeLevel", wrong);
    Set("GameLevel", std::to_string(GameConstant::MaxGameLevel + 1));
    Set("TestGroup", "c");

    EXPECT_EQ(GameManager::Instance().mergeLevel, GameConstant::MaxMergeLevel);
    EXPECT_EQ(TextAt("HomePanel/LevelText"), "Level 3");
    EXPECT_EQ(LocalData::GetABTestGroup(), "B");
    Set("TestGroup", "A");
    EXPECT_NE(GameManager::Instance().levelConfig, hardRow);
}

TEST_F(DeveloperPanel, GivesMoneyAndFlipsItsSwitches)
{
    const MergeManager& board = MergeManager::Instance();
    // Worked out before the taps, since the button changes the balance. It is a lower bound, which
    // leaves room for income earned meanwhile.
    const BigInt richer = LocalData::CoinCount() + board.GetCoinBuyPriceByLevel(board.recommendBuyLevel()) * 10;
    const bool wasOrganic = SDKLocalData::IsNatureUser();

    for (const char* button : {"AddCoin", "AddDiamond", "Source/Switch", "Ads/Switch"})
        game.Tap(button);

    EXPECT_GE(LocalData::CoinCount(), richer);
    EXPECT_EQ(LocalData::DiamondCount(), 2000);
    EXPECT_NE(SDKLocalData::IsNatureUser(), wasOrganic);
    EXPECT_FALSE(GameConfig::Instance().haveAd);
}

TEST_F(DeveloperPanel, TheServicesScreenShowsTheStartsThatItHears)
{
    const auto states = [] {
        // One mark per row in the order listed, so "-++----" means that Events and InHouse alone
        // have started.
        std::string marks;
        for (const char* row : {"Attribution", "Events", "InHouse", "Mediation", "Video", "Interstitial", "Banner"})
            marks += TextAt(fmt::format("States/{}/State", row)) == "成功" ? '+' : '-';
        return marks;
    };
    game.Tap("GMPanel/Services");
    game.Step();
    EXPECT_EQ(states(), "-++----");

    // This one message must turn two marks, Mediation and Video, and leave Interstitial and Banner
    // as they were.
    EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::RewardInitSuccess);
    game.Step();
    EXPECT_EQ(states(), "-++++--");

    std::string opened;
    Application::UrlOpened().Add({Lifetime::Forever(), [&opened](const std::string& url) { opened = url; }});
    game.Tap("SDKDebugPanel/Link");
    EXPECT_TRUE(opened.starts_with("https://"));
    game.Tap("SDKDebugPanel/Close");
}

}
