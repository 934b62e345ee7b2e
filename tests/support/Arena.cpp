/*
 * Builds a battlefield without waves for tests of heroes and monsters. Before the launch the ports
 * for screens, tutorial, analytics and network are replaced by fakes that do nothing, give fixed
 * answers or note what was asked. The game then starts with a save of the wanted hero level, goes
 * home and is put into the battle state by hand. Tests place monsters from table rows, or changed
 * copies of them, and ask afterwards which screens the game wanted.
 */
#include "support/Arena.h"

#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/battle/RoleFactory.h"
#include "game/data/GlobalExcelData.h"
#include "game/flow/GuardBarRoot.h"
#include "game/save/LocalData.h"
#include "game/save/RewardController.h"

#include <algorithm>

namespace support {

using namespace game;

namespace {

struct Requests {
    // These are views and own no text, so only string literals or other text that outlives the
    // list may be noted.
    std::vector<std::string_view> all;
};

void Note(std::string_view request)
{
    Static<Requests>().all.push_back(request);
}

class FakeHud final : public BattleHud {
    void InitWave(int, bool) override {}
    void SetCurrentWave(int) override {}
    void ShowBanner(GameBannerType) override {}
    void SetShootButtonEnable(bool) override {}
    void ReleaseShootButton() override {}
    bool CanUseProp(PropType) const override { return true; }
};

class FakeScreens final : public ScreenPort {
    void OpenLoading() override {}
    void OpenHome(bool) override {}
    // The battle needs a real HUD object to talk to, so one is made on a node of its own although
    // it shows nothing.
    BattleHud& OpenBattleHud() override { return Node::Create("Hud").Add<FakeHud>(); }
    void OpenWin() override { Note("OpenWin"); }
    void OpenFail() override { Note("OpenFail"); }
    void OpenNewHero(int) override {}
    void OpenReward(RewardPanelData) override {}
    // The two sizes are noted under separate names, so a test can tell them apart by counting.
    void OpenAirDrop(bool isBig) override { Note(isBig ? "OpenBigAirDrop" : "OpenSmallAirDrop"); }
    void OpenPropShop(PropType) override { Note("OpenPropShop"); }
    void ShowOfflineNotice(bool) override {}
    Vec2 CoinFlyPoint() const override { return {70, 1400}; }
    Vec2 PackageFlyPoint() const override { return {1000, 1300}; }
    void OnCoinsArrived(const BigInt&) override { Note("OnCoinsArrived"); }
    void OnPackageArrived() override { Note("OnPackageArrived"); }
};

class FinishedTutorial final : public TutorialPort {
    // With the bomb step reported as done, no tutorial holds up the battle.
    bool IsBombStepDone() const override { return true; }
    void ShowShootButtonStep(Node&) override {}
    void ShowBombStep(Node&) override {}
};

class DeafAnalytics final : public AnalyticsPort {
    void SetABTest1GroupProperty(std::string_view) override {}
    void UploadLevelStartEvent(int, int, int) override {}
    void UploadLevelProgressEvent(int, int, int) override {}
    void UploadLevelReviveEvent(int, int) override {}
    void UploadLevelFailEvent(const LevelReport&, int) override {}
    void UploadLevelCompletedEvent(const LevelReport&, std::string_view) override {}
    void UploadBuyRoleEvent(std::string_view, int, BuyType, int) override {}
    void UploadDeleteRoleEvent(int) override {}
};

class SteadyNetwork final : public NetworkPort {
    bool GetIsNetworkConnected() const override { return true; }
};

GameOptions Prepared(GameOptions options, int heroLevel)
{
    // The base class needs finished options when it is constructed, before the body of Arena's
    // constructor can run. That is why they are changed in a function that hands them back.
    Arena::Prepare(options, heroLevel);
    return options;
}

}

Arena::Arena(int heroLevel, GameOptions gameOptions) : TestGame(Prepared(std::move(gameOptions), heroLevel))
{
    ClearField();
}

void Arena::Prepare(GameOptions& options, int heroLevel)
{
    // This replaces any beforeLaunch the caller has set, whereas the caller's firstSave is kept
    // and run below.
    options.beforeLaunch = [] {
        Provide<ScreenPort>(std::make_unique<FakeScreens>());
        Provide<TutorialPort>(std::make_unique<FinishedTutorial>());
        Provide<AnalyticsPort>(std::make_unique<DeafAnalytics>());
        Provide<NetworkPort>(std::make_unique<SteadyNetwork>());
    };
    // The caller's save is moved into the new function before that function takes its place. It
    // runs last, so it can override both the defaults and the hero level.
    options.firstSave = [heroLevel, rest = std::move(options.firstSave)] {
        GameConstant::SetDefaultValue();
        LocalData::SetMergeLevel(heroLevel);
        if (rest)
            rest();
    };
}

void Arena::ClearField()
{
    GoHome();
    // The state is set directly, without starting a level.
    Game().state = GameState::战斗;
    // Moves the guard bar two screen widths to the left, out of the field.
    Game().guardBarRoot->GetNode().SetLocalX(-2 * GameConstant::GameScreenWidth);
}

void Arena::GoHome()
{
    Game().GoToHome();
}

Hero& Arena::TheHero()
{
    return *Game().player;
}

MonsterConfigExcelItem Arena::Row(std::string_view monsterName)
{
    const MonsterConfigExcelItem* row = GlobalExcelData::GetMonsterConfig(monsterName);
    // An unknown name stops the test with a message, so a misspelt monster isn't mistaken for a
    // fault in the battle.
    if (!row)
        throw Error("There is no monster {}.", monsterName);
    return *row;
}

MonsterConfigExcelItem Arena::Dummy(std::string_view monsterName)
{
    MonsterConfigExcelItem row = Row(monsterName);
    // Makes HpBase times HpRatio about two billion whatever the level: a base of 100 gives a ratio
    // of 20 million. That stays below 2147483647, the largest 32-bit int. The row is a copy, so
    // the table itself is unchanged.
    row.HpRatio = 2e9f / static_cast<float>(Game().levelConfig->HpBase);
    row.MoveSpeed = 0;
    row.AttackRange = 0;
    row.AntiRepel = 1;
    row.AntiPenerate = 1;
    return row;
}

Monster& Arena::Spawn(const MonsterConfigExcelItem& row, Vec2 at)
{
    Monster& monster = RoleFactory::SpawnMonster(row.PrefabName, *Game().monsterRoot);
    // The monster gets its place before Init runs with the row. The row may be a changed copy, as
    // long as its PrefabName is a real one.
    monster.SetBornPos(Vec3(at, 0));
    monster.Init(row);
    return monster;
}

int Arena::Asked(std::string_view request)
{
    // The name must match exactly. A misspelt one gives 0, which looks the same as a request that
    // was never made.
    return static_cast<int>(std::ranges::count(Static<Requests>().all, request));
}

}
