/*
 * Covers the life of panels, toasts and the top bar from opening to closing. Panels are driven
 * through taps and the UIManager, and coroutines that await a closing report when it happens. Refs
 * to panels and nodes show whether an object was kept, replaced or returned to its pool.
 */
#include "framework/ui/UIManager.h"
#include "framework/ui/TopMenu.h"
#include "game/data/Terms.h"
#include "screens/panels/SettingsPanel.h"
#include "screens/panels/TaskPanel.h"
#include "support/Home.h"
#include "support/Video.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

using namespace support;

// Both arguments are taken by value, so they live in the coroutine frame and remain usable after
// the caller's temporaries are gone.
Task<> After(Task<bool> closing, std::function<void()> step)
{
    const bool result = co_await closing;
    EXPECT_TRUE(result);
    step();
}

class Dialogs : public testing::Test {
protected:
    Ref<SettingsPanel> OpenSettings()
    {
        game.Tap("SettingsButton");
        game.Advance(0.5);
        return panels.GetShowingPanel<SettingsPanel>();
    }

    GameAtHome game;
    UIManager& panels = UIManager::Instance();
};

TEST_F(Dialogs, AnOpenOneKeepsItsPlaceWhenReopenedAndAClosedOneIsMadeAnew)
{
    const Ref<SettingsPanel> settings = OpenSettings();
    TaskPanel& tasks = panels.OpenPanel<TaskPanel>();
    EXPECT_EQ(&panels.OpenPanel<SettingsPanel>(), settings.Get());
    EXPECT_TRUE(
        std::ranges::equal(NodeAt("WindowRoot").Children(), std::array{&settings->GetNode(), &tasks.GetNode()}));

    tasks.Close();
    // The panel stops counting as showing at once, before any time has passed.
    EXPECT_FALSE(panels.IsPanelShowing<TaskPanel>());
    game.Advance(0.5);
    game.Tap("SettingsPanel/Close");
    EXPECT_FALSE(settings);
    EXPECT_TRUE(OpenSettings());
}

TEST_F(Dialogs, AWaitBegunBeforeTheOpeningEndsAtTheClosing)
{
    int ends = 0;
    // No such panel exists yet, so the wait must neither fail nor end until one has been opened
    // and closed.
    engine::Run(panels.Life(), After(panels.WaitPanelClose<SettingsPanel>(), [&] { ++ends; }));
    game.Step(5);
    OpenSettings();
    EXPECT_EQ(ends, 0);

    game.Tap("SettingsPanel/Close");
    EXPECT_EQ(ends, 1);
}

TEST_F(Dialogs, OneOpenedFromInsideTheClosingOfItsLikeIsANewOneAndStays)
{
    const Ref<SettingsPanel> first = OpenSettings();
    Ref<SettingsPanel> successor;
    engine::Run(panels.Life(), After(first->IsClosed(), [&] {
                    // This runs while the first panel is still closing. The manager must not hand
                    // that one back as already open, and closing it a second time must not take
                    // its successor along.
                    successor = &panels.OpenPanel<SettingsPanel>();
                    first->Close();
                }));

    game.Tap("SettingsPanel/Close");
    game.Advance(0.5);
    EXPECT_FALSE(first);
    ASSERT_TRUE(successor);
    EXPECT_EQ(panels.GetShowingPanel<SettingsPanel>(), successor.Get());

    game.Tap("SettingsPanel/Close");
    EXPECT_FALSE(successor);
}

TEST(Toasts, EachTapGetsItsOwnAndAllReturnToThePool)
{
    GameAtHome game{Save{}.Coins("1000000").Board(std::vector(12, 1))};
    const Node& toasts = NodeAt("ToastManager");
    game.Tap("BuyButton");
    game.Tap("BuyButton");
    ASSERT_EQ(toasts.ChildCount(), 2);
    EXPECT_TRUE(IsToasting(Terms::BoardFull));

    const Ref<Node> first = &toasts.Child(0);
    game.AdvanceUntil([&] { return toasts.ChildCount() == 0; }, 3);
    EXPECT_EQ(first->Parent()->name, "ToastPool");

    game.Tap("BuyButton");
    game.Advance(1);
    // The same node comes back from the pool instead of a new one.
    EXPECT_EQ(FindNode("ToastManager/ToastItem"), first.Get());
    game.AdvanceUntil([&] { return toasts.ChildCount() == 0; }, 3);
}

TEST(TopBar, GrowsByHalfOfATallScreensExtraHeightUpToALimit)
{
    // The height is fixed when a game is built, hence a new one per case. Growth of 40 at 2000 is
    // half of 80, which puts the base at 1920. At 2400 half would be 240, but the limit holds it
    // at 120.
    for (const auto& [screenHeight, growth] : {std::pair{1440.0f, 0.0f}, {2000, 40}, {2400, 120}}) {
        TestGame game{{.screenHeight = screenHeight}};
        Node& bar = NodeAt("TopMenu");
        const float designed = bar.Size().y;
        bar.Get<TopMenu>().FitScreen();
        EXPECT_EQ(bar.Size(), Vec2(1080, designed + growth)) << screenHeight;
    }
}

}
}
