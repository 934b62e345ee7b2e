/*
 * Plays the tutorial and checks that its steps come in order, one at a time, and never leave the
 * player stuck. Lesson names what is being shown, Obey does what it asks for, and PlayToLevel4
 * repeats the two until the tutorial is over. The other tests start in the middle, from saves in
 * which chosen steps are marked as not done. Some steps stop the time, so Time::Scale() tells
 * whether a pause has been set and lifted again.
 */
#include "engine/scene/Scene.h"
#include "game/merge/MergeManager.h"
#include "game/save/LocalData.h"
#include "screens/guide/Guider.h"
#include "support/Level.h"
#include "support/SentEvents.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace support;

// The values of GuideType run from 0 to 8, which lets a loop go through them by cast.
constexpr int StepCount = 9;

bool IsDone(GuideType step)
{
    return GuideController::GetGuideState(step) == 1;
}

int StepsOnShow()
{
    // A Guider can be in the scene without running, so finding the node is not enough.
    return static_cast<int>(std::ranges::count_if(Scene::Current().FindAll<Guider>(), &Guider::IsRunning));
}

void AwaitStep(TestGame& game, std::string_view key)
{
    game.AdvanceUntil([key] { return FindNode(key) != nullptr; });
    // The half second lets the step settle after its node has appeared and before a test taps.
    game.Advance(0.5);
}

// Whatever a new player is being shown: the name of a pointer step, or that of the dialog with a gift.
std::string Lesson()
{
    // The dialog comes before the pointer steps and takes its name from the level, so the gift of
    // level 2 is "Gift2". An empty result means that no lesson is on show.
    if (FindNode("RewardPanel"))
        return fmt::format("Gift{}", Flow().level);
    for (const Guider* step : Scene::Current().FindAll<Guider>())
        if (step->IsRunning())
            return step->GetNode().name;
    return "";
}

// Does the one thing that the screen allows or invites.
void Obey(TestGame& game)
{
    // This step wants a drag, so it has to be dealt with before the search for something to tap.
    if (FindNode("MergeGuider"))
        return game.Drag(Slot(0), Slot(1));

    for (const char* control : {"RewardPanel/ReceiveButton", "NewMergePanel/CloseButton", "CloseAd",
                                "LowLevelPanel/FightButton", "WinPanel/SkipButton", "FailPanel/SkipButton"})
        if (game.CanTap(control))
            return game.Tap(control);

    if (StepsOnShow() > 0) {
        const std::vector<Node*> controls = game.TappableControls();
        // A pointer step must leave exactly one control open to taps. If there are more or none,
        // the assertion ends this call without a tap.
        ASSERT_EQ(controls.size(), 1u) << Lesson();
        game.Tap(*controls.front());
    } else if (game.CanTap("HomePanel/StartButton")) {
        game.Tap("HomePanel/StartButton");
    } else if (Flow().level > 1 && Flow().state == GameState::战斗) {
        // In the first level nothing is done here, so the battle takes its own course.
        SlayMonsters();
    }
}

// Plays the first level for real and hurries through the next two. Returns the lessons in the order they came.
std::vector<std::string> PlayToLevel4(GameAtHome& game, bool restartsInEachLesson)
{
    std::vector<std::string> lessons;
    // Reaching level 4 is not the end, as its gift is still to come. The limit on turns makes a
    // tutorial that is stuck end as a failed comparison instead of an endless loop.
    for (int turn = 0; turn < 2000 && (Flow().level < 4 || !Lesson().empty()); ++turn) {
        game.Advance(0.5);
        const std::string lesson = Lesson();
        EXPECT_LE(StepsOnShow(), 1);

        // A lesson is noted only on its first appearance, so one that returns after a restart does
        // not appear twice in the result.
        const bool isNew = !lesson.empty() && std::ranges::count(lessons, lesson) == 0;
        if (isNew)
            lessons.push_back(lesson);
        if (isNew && restartsInEachLesson) {
            // Restarts before the lesson is obeyed. It has to come back by itself, and as it is no
            // longer new, the next turns carry it out.
            game.ComeBack();
        } else {
            game.Step(2);
            // Two frames later the lesson may have ended or given way to another, so it is obeyed
            // only if it is still the same.
            if (Lesson() == lesson)
                Obey(game);
        }
    }
    return lessons;
}

class NewPlayer : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Tutorial, NewPlayer, testing::Bool(),
                         [](const auto& test) { return test.param ? "RestartingInEachStep" : "InOneSitting"; });

TEST_P(NewPlayer, IsLedThroughAllNineSteps)
{
    GameAtHome game{Save::NewPlayer()};

    EXPECT_EQ(PlayToLevel4(game, GetParam()),
              (std::vector<std::string>{"FirstStartGuider", "ShootButtonGuider", "BombPropGuider", "BuyButtonGuider",
                                        "MergeGuider", "Gift2", "SecondStartGuider", "Gift3", "Gift4"}));

    for (int step = 0; step < StepCount; ++step)
        EXPECT_TRUE(IsDone(static_cast<GuideType>(step))) << step;
    EXPECT_EQ(LocalData::MergeLevel(), 2);
    // Each gift adds one prop to the default stock. A restart while the gift was on show must
    // neither lose it nor give it twice.
    EXPECT_EQ(LocalData::GetPropCount(PropType::医疗包), GameConstant::DefaultProp2Count + 1);
    EXPECT_EQ(LocalData::GetPropCount(PropType::能量电池), GameConstant::DefaultProp3Count + 1);
    EXPECT_EQ(LocalData::GetPropCount(PropType::击退波), GameConstant::DefaultProp4Count + 1);
}

Save BeforeLevel2()
{
    Save save = Save{}.Level(2).Coins("100000").Board({1});
    // Marks the four steps of level 2 as not done; the other steps are left as the save has them.
    for (const char* key : {"BuyButtonGuider", "MergeGuider", "UnlockHealProp", "SecondStartGuider"})
        save.Set(key, 0);
    return save;
}

TEST(Tutorial, NoBoardLeavesTheMergeStepStuck)
{
    const Save saves[] = {
        BeforeLevel2().Board({0, 0, 0, 0, 0, 1}),                   // The token was moved,
        BeforeLevel2().Board({}),                                   // or sold,
        BeforeLevel2().Board({0, 2}).Hero(2),                       // or merged already.
        BeforeLevel2().Board(std::vector(12, 1)),                   // The board is full,
        BeforeLevel2().Board({1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), // and unevenly so.
        BeforeLevel2().Coins("0"),
    };
    for (const Save& save : saves) {
        GameAtHome game{save};
        for (int turn = 0; turn < 12 && Flow().state == GameState::合成; ++turn) {
            game.Advance(1);
            // An offer that can be closed is turned down, so the way into the battle must not
            // depend on accepting it.
            if (game.CanTap("RewardPanel/CloseButton"))
                game.Tap("RewardPanel/CloseButton");
            else
                Obey(game);
        }
        // The difference of the pointers is the index of the save, which names the failing board.
        EXPECT_EQ(Flow().state, GameState::战斗) << &save - saves;
        EXPECT_TRUE(IsDone(GuideType::进入第二关)) << &save - saves;
    }
}

TEST(Tutorial, ShowingHomeAgainRepeatsNoStep)
{
    GameAtHome game{BeforeLevel2()};
    const int bags = LocalData::GetPropCount(PropType::医疗包);

    while (Flow().state == GameState::合成 && Time::Now() < 30) {
        // Going home on every turn shows the screen again in the middle of each step, which must
        // neither start a second one beside it nor count it anew.
        Flow().GoToHome();
        game.Advance(1);
        ASSERT_LE(StepsOnShow(), 1);
        Obey(game);
    }

    // One event for each of the four steps that were open, and a single med kit below.
    EXPECT_EQ(SentEvents::Named("activity_complete").size(), 4u);
    EXPECT_EQ(LocalData::GetPropCount(PropType::医疗包), bags + 1);
}

TEST(Tutorial, AGiftFollowsTheRewardOfAWin)
{
    GameAtHome game{Save{}.Level(2).Hero(2).Props(PropType::能量电池, 0).Set("UnlockBatteryProp", 0)};
    StartLevel(game);
    WinLevel(game);
    game.TapWhenReady("WinPanel/Diamonds/Card");
    game.TapWhenReady("RewardPanel/ReceiveButton", 30);

    // The first receive button belonged to the reward of the win. This second one is the gift,
    // which has to wait until that reward has been taken.
    game.TapWhenReady("RewardPanel/ReceiveButton");

    EXPECT_EQ(LocalData::GetPropCount(PropType::能量电池), 1);
}

class AtTheBombStep : public GameAtHome {
public:
    // The bomb count starts at 0, so the single bomb that the step hands out shows that it has
    // begun. The constructor returns at that point.
    explicit AtTheBombStep(Save save = {}) : GameAtHome(save.Props(PropType::炸弹, 0).Set("BombPropGuider", 0))
    {
        PlanLevel({.waves = {{20}}});
        StartLevel(*this);
        AdvanceUntil([] { return LocalData::GetPropCount(PropType::炸弹) == 1; });
    }
};

TEST(Tutorial, TheBombStepEndsOnAUseEvenAfterBombsWereGained)
{
    AtTheBombStep game;
    game.Advance(1);
    EXPECT_EQ(Time::Scale(), 0);
    // Three bombs are now in stock and two remain after the throw. The step must therefore end on
    // the use itself, not on an empty stock.
    LocalData::AddPropCount(PropType::炸弹, 2);

    game.Tap("GamePanel/Prop1");

    EXPECT_TRUE(IsDone(GuideType::使用炸弹));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Tutorial, TwoStepsThatFallDueTogetherComeInTurn)
{
    // The base class adds the bomb step, so two steps are open in the same battle.
    AtTheBombStep game{Save{}.Set("ShootButtonGuider", 0)};
    for (const auto& [key, control] : {std::pair{"ShootButtonGuider", "ShootButton"}, {"BombPropGuider", "Prop1"}}) {
        AwaitStep(game, key);
        EXPECT_EQ(StepsOnShow(), 1);
        EXPECT_EQ(Time::Scale(), 0);
        game.Tap(control);
    }
    // Each of the two steps stopped the time, and neither may leave its pause behind.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Tutorial, AStepGivesWayWhenTheHeroFalls)
{
    AtTheBombStep game;
    game.Advance(1);

    LoseLevel(game);
    game.TapWhenReady("FailPanel/SkipButton");

    // The step was interrupted, not completed, so it has to return in the next battle.
    EXPECT_FALSE(IsDone(GuideType::使用炸弹));
    StartLevel(game);
    AwaitStep(game, "BombPropGuider");
}

TEST(Tutorial, APauseOutlastsTheShopButNotTheLevel)
{
    AtTheBombStep game;
    Service<ScreenPort>().OpenPropShop(PropType::炸弹);
    game.TapWhenReady("ShopPanel/Close");
    // The shop and the step both hold the time. Closing the shop gives up only its own pause.
    EXPECT_EQ(Time::Scale(), 0);

    // Leaving the level ends the step's pause too, or the home screen would stand still.
    Flow().GoToHome();
    game.Step();
    EXPECT_EQ(Time::Scale(), 1);
}

}
