#include "device/StoreReview.h"
#include "engine/core/Screen.h"
#include "engine/data/Json.h"
#include "engine/net/Http.h"
#include "framework/ui/UIManager.h"
#include "game/save/LocalData.h"
#include "screens/panels/FeedBackPanel.h"
#include "screens/panels/PraisePanels.h"
#include "sdk/config/SDKLocalData.h"
#include "support/Home.h"
#include "support/LoopbackServer.h"
#include "support/Video.h"

#include <gtest/gtest.h>

namespace {

using namespace screens;
using namespace support;

// Both calls finish without suspending, so a rating never waits for the store. Only the launch
// counts: a request that leads to no launch leaves the number at 0.
struct CountingStore final : device::StoreReview {
    Task<Request> RequestReviewFlow() override { co_return Request(); }
    Task<> LaunchReviewFlow(std::string /*reviewInfo*/) override
    {
        ++reviews;
        co_return;
    }

    int reviews = 0;
};

int Reviews()
{
    // The cast throws if the game was started without WithCountingStore, as another service is
    // then in place.
    return dynamic_cast<CountingStore&>(Service<device::StoreReview>()).reviews;
}

GameOptions WithCountingStore()
{
    // The hook runs before the launch, so the game finds this service from its first frame. Each
    // run of the hook makes a new store, whose count starts at 0.
    return {.beforeLaunch = [] { Provide<device::StoreReview>(std::make_unique<CountingStore>()); }};
}

TEST(Rating, FourStarsOrMoreGoToTheStoreAndFewerToTheForm)
{
    // An empty name stands for submitting without touching a star, which counts as a good rating.
    for (const auto& [star, isGood] : {std::pair{"", true}, {"Star4", true}, {"Star3", false}}) {
        GameAtHome game{Save{}.Level(8).Diamonds(0).Set("IsPraised", 0), WithCountingStore()};
        if (*star) {
            // The second tap has to replace the first choice. After Star4, as after Star3, the
            // third star is lit and the fifth is not.
            game.TapWhenReady("Star1");
            game.TapWhenReady(star);
            EXPECT_TRUE(FindNode("Star3/Lit"));
            EXPECT_FALSE(FindNode("Star5/Lit"));
        }
        game.TapWhenReady("SubmitButton");
        game.TapWhenReady(isGood ? "RewardPanel/ReceiveButton" : "FeedBackPanel/ReturnBtn");

        EXPECT_EQ(Reviews(), isGood ? 1 : 0) << star;
        EXPECT_EQ(LocalData::DiamondCount(), isGood ? 200 : 0) << star;
        EXPECT_TRUE(game.CanTap("StartButton"));
    }
}

TEST(Rating, IsAskedOnceEvenWithoutAnAnswer)
{
    GameAtHome game{Save{}.Level(8).Set("IsPraised", 0)};
    game.Step();
    EXPECT_TRUE(FindNode("AndroidPraisePanel"));

    // The dialog was shown but not answered. Having been shown must be enough to keep it away
    // after the return.
    game.ComeBack();
    game.Step();
    EXPECT_FALSE(FindNode("AndroidPraisePanel"));
}

TEST(Rating, TheVariantWithoutARewardTakesAStarAsTheAnswer)
{
    GameAtHome game{Save{}.Set("IsPraised", 0), WithCountingStore()};
    // The rows share one game and build on each other: NotNow leaves the question open, Star3
    // settles it without the store, and Star4 brings the first review. The panel is opened
    // directly, so it also comes up when IsPraised is already set.
    for (const auto& [button, isPraised, reviews] :
         {std::tuple{"NotNow", false, 0}, {"Star3", true, 0}, {"Star4", true, 1}}) {
        UIManager::Instance().OpenPanel<IosPraisePanel>();
        game.TapWhenReady(button);

        EXPECT_FALSE(FindNode("IosPraisePanel"));
        EXPECT_EQ(SDKLocalData::IsPraised(), isPraised) << button;
        EXPECT_EQ(Reviews(), reviews) << button;
    }
}

TEST(FeedbackForm, FitsTheScreenInEitherLayout)
{
    for (const auto& [height, layout] : {std::pair{608.0f, "HorizontalRoot"},
                                         {810.0f, "HorizontalRoot"},
                                         {1440.0f, "VerticalRoot"},
                                         {2400.0f, "VerticalRoot"}}) {
        SCOPED_TRACE(height);
        GameAtHome game{{}, {.screenHeight = height}};
        UIManager::Instance().OpenPanel<FeedBackPanel>();
        game.Tap("BugToggle");
        game.Tap("AdviceInput");
        game.Type("Hello");

        const Node& form = NodeAt(layout);
        // Size() leaves the form's own scale out, so it is multiplied in before the comparison
        // with the screen.
        const Vec2 size = form.Size() * form.Scale();
        EXPECT_LE(size.x, Screen::Width);
        EXPECT_LE(size.y, form.Position().y); // It hangs from there.
        EXPECT_EQ(TextAt("FeedBackPanel/CountText"), "5/240");
        for (const char* control : {"Phone/InputField", "SubmitBtn", "ReturnBtn"})
            EXPECT_TRUE(game.CanTap(control)) << control;
    }
}

class Feedback : public testing::Test {
protected:
    static constexpr const char* Accepted = R"({"code":200,"data":"","message":""})";

    // The variable belongs to the process, so without this it would still be set in the tests that
    // follow.
    ~Feedback() override { unsetenv("SHUTTERGUARD_EVENT_HOST"); }

    void Write(const LoopbackServer& server, std::string_view message)
    {
        // The host is set before the game comes back, so that it is in place when the game starts
        // anew and the form is opened. The server must stay alive until the answer is in; the
        // tests keep it as a local and call AwaitAnswer before they end.
        setenv("SHUTTERGUARD_EVENT_HOST", server.Host().c_str(), 1);
        game.ComeBack();
        UIManager::Instance().OpenPanel<FeedBackPanel>();
        game.TapWhenReady("AdviceInput");
        game.Type(message);
    }

    void AwaitAnswer()
    {
        game.AdvanceUntil([] { return Http::PendingCount() == 0; }, 3600);
        // The answer has arrived by now; two more frames let the panel act on it.
        game.Step(2);
    }

    GameAtHome game;
};

TEST_F(Feedback, WhatIsTypedArrives)
{
    const LoopbackServer server({{200, Accepted}});
    // Two spaces are no message: the form refuses them, and nothing may reach the server.
    Write(server, "  ");
    game.Tap("SubmitBtn");
    EXPECT_TRUE(IsToasting(Terms::MessageEmpty));

    game.Tap("AdviceInput");
    // The first two backspaces remove the spaces and the last one removes an exclamation mark.
    // What is left has 10 characters but 14 bytes in UTF-8, so the counter has to go by
    // characters.
    game.Type("\b\bMore \"马桶\"!!\b");
    EXPECT_EQ(TextAt("CountText"), "10/240");
    game.Tap("BugToggle");
    game.Tap("Phone/InputField");
    game.Type("555");
    game.Tap("Email/InputField");
    game.Type("a@b.c");
    game.Tap("SubmitBtn");
    AwaitAnswer();

    // The refused blank message must not be among the requests. The assertion also guards front()
    // against an empty list.
    ASSERT_EQ(server.Requests().size(), 1);
    const Json event = Json::Parse(server.Requests().front().body).value()["eventInfo"];
    EXPECT_EQ(event["content"].ToText(), "More \"马桶\"!");
    EXPECT_EQ(event["type"].ToText(), "1-4");
    // The phone number was typed first, but the address leads in the combined field.
    EXPECT_EQ(event["email"].ToText(), "a@b.c(Email)555(Phone)");
    EXPECT_TRUE(IsToasting(Terms::MessageSent));
    EXPECT_FALSE(FindNode("FeedBackPanel"));
}

TEST_F(Feedback, ARefusedMessageStaysInTheForm)
{
    const LoopbackServer server({{500, ""}});
    Write(server, "Hello");
    game.Tap("SubmitBtn");
    AwaitAnswer();

    EXPECT_TRUE(IsToasting(Terms::MessageNotSent));
    EXPECT_FALSE(IsToasting(Terms::MessageSent));
    EXPECT_EQ(TextAt("AdviceInput/Label"), "Hello");
    EXPECT_GT(game.log.TakeErrors("post "), 0);
}

TEST_F(Feedback, ALateAnswerLeavesTheNextFormAlone)
{
    const LoopbackServer server({{200, Accepted}});
    Write(server, "Hello");
    auto& form = *UIManager::Instance().GetShowingPanel<FeedBackPanel>();
    // Submitting, closing and opening the next form happen without a frame in between, so the
    // answer is still pending when the new form appears. It must neither show a toast nor fill or
    // close that form.
    form.SubmitCallBack();
    form.Close();
    UIManager::Instance().OpenPanel<FeedBackPanel>();
    AwaitAnswer();

    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_FALSE(IsToasting(Terms::MessageSent));
    EXPECT_EQ(TextAt("FeedBackPanel/CountText"), "0/240");
}

}
