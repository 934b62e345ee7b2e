/*
 * Plays levels from start to result and checks waves, camera, banners, revival and what is left
 * behind. Some tests fight with the shoot button, while others plan the waves first and kill
 * monsters or hero through helpers. A plan is set before StartLevel() in the tests that use one.
 * The parameterised tests run at 30, 60 and 144 frames a second, since outcome and timing must not
 * depend on frame length. Most checks read the state that Flow() shares: game state, current wave,
 * player and monster root.
 */
#include "engine/draw/CameraRig.h"
#include "engine/ui/Image.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/save/LocalData.h"
#include "screens/hud/ShootButton.h"
#include "screens/panels/GamePanel.h"
#include "support/Ear.h"
#include "support/Level.h"
#include "support/SentEvents.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace support;

// Holds the shoot button in bursts, until a result screen opens.
void Fight(TestGame& game)
{
    const auto isOver = [] { return Flow().state != GameState::战斗; };
    // The limit on game time ends the loop when neither side wins, so the test goes on to the wait
    // below instead of firing forever.
    while (!isOver() && Time::Now() < 600) {
        game.Press("GamePanel/ShootButton");
        // Fires for up to 3 seconds and rests for up to 1.5. Both waits stop early once the fight
        // is over, and the button is released in either case.
        game.TryAdvanceUntil(isOver, 3);
        game.Release();
        game.TryAdvanceUntil(isOver, 1.5);
    }
    game.AdvanceUntil([] { return FindNode("WinPanel") || FindNode("FailPanel"); });
}

double SecondsUntil(TestGame& game, const std::function<bool()>& condition)
{
    // Measures from the moment of the call, so calls made one after another time consecutive
    // stretches of the level.
    const double start = Time::Now();
    game.AdvanceUntil(condition);
    return Time::Now() - start;
}

bool MayShoot()
{
    return NodeAt("GamePanel/ShootButton").Get<ShootButton>().IsUnlocked();
}

void SlayUntilWave(TestGame& game, int wave)
{
    // Kills inside the condition, so monsters that appear during the wait die as well. The wave
    // number must be met exactly, so the target has to lie ahead of the current wave.
    game.AdvanceUntil([wave] {
        SlayMonsters();
        return Flow().currentWave == wave;
    });
}

class AtFrameRate : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(LevelRun, AtFrameRate, testing::Values(30, 60, 144));

TEST_P(AtFrameRate, AStrongHeroWinsALevel)
{
    GameAtHome game{Save{}.Level(2).Hero(6), {.frameRate = GetParam()}};
    StartLevel(game);
    game.Advance(1);
    Fight(game);

    ASSERT_TRUE(FindNode("WinPanel"));
    EXPECT_GT(Flow().gamingCoins, 0);
    game.TapWhenReady("WinPanel/SkipButton");
    EXPECT_EQ(TextAt("HomePanel/LevelText"), "Level 3");
    EXPECT_FALSE(FindNode("GamePanel"));
}

TEST_P(AtFrameRate, AWeakHeroFallsAndIsRevivedIntoTheSameWave)
{
    GameAtHome game{Save{}.Level(20).Hero(1), {.frameRate = GetParam()}};
    const Ear ear;
    StartLevel(game);
    game.Advance(1);
    Fight(game);
    ASSERT_TRUE(FindNode("FailPanel"));
    // Read after the fall, because this is the wave the revived hero has to return to.
    const int wave = Flow().currentWave;

    game.TapWhenReady("FailPanel/ReviveButton");
    game.AdvanceUntil([] { return !FindNode("FailPanel"); });

    EXPECT_EQ(Flow().state, GameState::战斗);
    EXPECT_EQ(Flow().currentWave, wave);
    EXPECT_EQ(Flow().player->health, Flow().player->maxHp());
    // Exactly one sound and one event show that the revival ran once.
    EXPECT_EQ(ear.Heard("击退波"), 1);
    EXPECT_EQ(SentEvents::Named("game_revive").size(), 1u);
    EXPECT_TRUE(Flow().OpenHud()->CanUseProp(PropType::炸弹));
    // The level must still be winnable, not merely look restored.
    WinLevel(game);
}

TEST_P(AtFrameRate, WavesKeepTheirTimes)
{
    GameAtHome game{Save{}.Level(6).Hero(1), {.frameRate = GetParam()}};
    // Four frames of tolerance: about 0.13 seconds at 30 frames a second, but less than 0.03 at
    // 144.
    const double slack = 4.0 / GetParam();
    const Node& camera = Flow().virtualCamera->GetNode();
    PlanLevel({.waves = {{2, 1}, {.pans = true}}});
    StartLevel(game);

    EXPECT_NEAR(SecondsUntil(game, MayShoot), 4, slack);
    EXPECT_NEAR(SecondsUntil(game, [] { return Flow().monsterRoot->ChildCount() == 2; }), 1, slack);

    // With the first wave dead, shooting is locked until the pan is over: 3 seconds until the
    // camera moves, 1 second to reach 18, and 1 more to unlock.
    SlayUntilWave(game, 2);
    EXPECT_FALSE(MayShoot());
    EXPECT_NEAR(SecondsUntil(game, [&] { return camera.Position().x > 0; }), 3, slack);
    game.Advance(1);
    EXPECT_FLOAT_EQ(camera.Position().x, 18);
    EXPECT_EQ(Flow().monsterRoot->ChildCount(), 1);
    EXPECT_NEAR(SecondsUntil(game, MayShoot), 1, slack);

    SlayMonsters();
    game.AdvanceUntil([] { return Flow().state == GameState::关卡结算; });
    EXPECT_NEAR(SecondsUntil(game, [] { return FindNode("WinPanel"); }), 1, slack);
    EXPECT_FLOAT_EQ(camera.Position().x, 0);
}

TEST(LevelRun, OneSeedGivesOneOutcome)
{
    // The game is built inside the lambda, so each run starts from the same save and differs in
    // its seed alone.
    const auto play = [](std::uint64_t seed) {
        GameAtHome game{Save{}.Level(4).Hero(4), {.seed = seed}};
        StartLevel(game);
        game.Advance(1);
        Fight(game);
        return std::tuple(Time::Frame(), Flow().player->health, LocalData::CoinCount().get_str());
    };

    EXPECT_EQ(play(5), play(5));
    // Without this check, a seed that never reached the level would pass unnoticed.
    EXPECT_NE(play(5), play(6));
}

TEST(LevelRun, BannersAnnounceEachWaveAndGoAway)
{
    // One banner for each wave, in order. A boss changes the last banner and a reward level the
    // first.
    const std::pair<LevelPlan, std::vector<std::string>> cases[] = {
        {{.waves = {{}, {}, {}}, .haveBoss = true}, {"MissionStart", "AreaCleared", "StrongEnemies"}},
        {{.waves = {{}, {}}, .isRewardLevel = true}, {"SpecialEvent", "AreaCleared"}},
    };
    for (const auto& [plan, banners] : cases) {
        GameAtHome game{Save{}.Level(6)};
        PlanLevel(plan);
        StartLevel(game);
        for (const std::string& banner : banners) {
            SlayUntilWave(game, Flow().currentWave + 1);
            EXPECT_TRUE(FindNode(banner)) << banner;
            // Lets the wave begin, by which time its banner must be gone.
            AwaitWave(game);
            EXPECT_FALSE(FindNode(banner)) << banner;
        }
    }
}

TEST(LevelRun, TheBarWalksWithTheHero)
{
    GameAtHome game{Save{}.Level(6)};
    PlanLevel({.waves = {{}, {}}, .haveBoss = true});
    StartLevel(game);
    const auto marker = [](const char* name) { return NodeAt("ProgressBar").At(name).Get<Image>().GetSprite(); };
    const Image& fill = NodeAt("ProgressBar/Fill").Get<Image>();
    EXPECT_FALSE(FindNode("ProgressBar/Wave3"));
    // The last wave is the boss's here, and its marker is drawn larger.
    EXPECT_EQ(NodeAt("ProgressBar/Wave2").Scale().x, 1.2f);
    EXPECT_NE(marker("Wave1"), marker("Start"));

    SlayUntilWave(game, 2);
    game.Advance(1.5);

    // The arrow's position counts from the middle of the bar, so a fill of 0.75 puts it 0.75 - 0.5
    // = 0.25 of the width to the right.
    EXPECT_NEAR(fill.FillAmount(), 0.75, 0.01);
    EXPECT_NEAR(NodeAt("ProgressBar/Arrow").LocalPosition().x, NodeAt("ProgressBar").Size().x / 4, 5);
    EXPECT_EQ(marker("Wave1"), marker("Start"));
}

TEST(LevelRun, ALostLevelLeavesNothingToTheNextAttempt)
{
    GameAtHome game{Save{}.Level(2).Hero(2)};
    PlanLevel({.waves = {{30, 0.5f, true}}});
    StartLevel(game);
    // Loses the level while most of the thirty monsters are still to come, so a spawn sequence
    // that lived on would have plenty left to do.
    game.Advance(4.2);
    LoseLevel(game);
    game.TapWhenReady("FailPanel/SkipButton");
    StartLevel(game);

    // Just before the new attempt's own first monster is due, so one found now would belong to the
    // lost attempt.
    game.Advance(3.8);

    EXPECT_EQ(Flow().monsterRoot->ChildCount(), 0);
    EXPECT_EQ(Flow().currentWave, 1);
}

TEST(LevelRun, GoingHomeInThePanEndsTheLevelsSequences)
{
    GameAtHome game{Save{}.Level(2).Hero(2)};
    PlanLevel({.waves = {{30, 0.5f, true}}});
    StartLevel(game);
    game.Advance(4.3);

    Flow().GoToHome();
    // Long enough for more monsters at half-second intervals. The count must stay at the one that
    // was out when the level was left.
    game.Advance(4);

    EXPECT_EQ(Flow().virtualCamera->GetNode().Position().x, 0);
    EXPECT_EQ(Flow().monsterRoot->ChildCount(), 1);
}

TEST(LevelRun, AWaveThatSpawnsWholeInAPausedFrameEnds)
{
    GameAtHome game{Save{}.Set("ShootButtonGuider", 0)};
    PlanLevel({.waves = {{3}}});
    StartLevel(game);
    AwaitWave(game);
    // Nothing may have spawned yet, or the paused frames below would not be the ones that bring
    // the whole wave.
    ASSERT_EQ(Flow().monsterRoot->ChildCount(), 0);
    // At scale 0 no game time passes, yet three monsters without an interval between them all
    // appear within two frames.
    Time::SetScale(0);
    game.Step(2);
    ASSERT_EQ(Flow().monsterRoot->ChildCount(), 3);

    game.Tap("GamePanel/ShootButton");
    WinLevel(game);
}

TEST(LevelRun, AHitAfterTheLastWaveCannotLoseTheLevel)
{
    GameAtHome game{Save{}.Level(6)};
    PlanLevel({});
    StartLevel(game);
    AwaitWave(game);
    game.AdvanceUntil([] {
        SlayMonsters();
        return Flow().state == GameState::关卡结算;
    });

    // The level is already being settled but its result screen is not open yet. Four seconds are
    // more than enough for either screen to appear.
    SlayHero();
    game.Advance(4);

    EXPECT_TRUE(FindNode("WinPanel"));
    EXPECT_FALSE(FindNode("FailPanel"));
}

TEST(LevelRun, AHeroWhoFallsInTheWalkStaysDownUntilRevived)
{
    GameAtHome game{Save{}.Level(6)};
    StartLevel(game);
    // Still inside the four seconds before shooting is unlocked, so the hero falls with no wave
    // under way.
    game.Advance(3.5);

    LoseLevel(game);
    EXPECT_FALSE(Flow().player->IsAlive());
    EXPECT_FALSE(Flow().OpenHud()->CanUseProp(PropType::炸弹));

    game.TapWhenReady("FailPanel/ReviveButton");
    WinLevel(game);
}

TEST(LevelRun, TheHudSlidesOutBeforeItCloses)
{
    GameAtHome game{Save{}.Level(6)};
    StartLevel(game);
    AwaitWave(game);

    NodeAt("GamePanel").Get<GamePanel>().CloseWithAnimation();
    // At 0.4 seconds the panel is well to the right but still exists, and at 0.6 it must be
    // closed.
    game.Advance(0.4);
    EXPECT_GT(NodeAt("GamePanel/MoveRoot").LocalPosition().x, 540);
    game.Advance(0.2);
    EXPECT_FALSE(Flow().OpenHud());
}

}
