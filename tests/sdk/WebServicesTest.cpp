/*
 * Runs the game against a local HTTP server and checks both web services: the configuration
 * fetched at launch and the feedback a player sends. An environment variable leads the game to the
 * server, which plays back prepared replies and records the requests. The tests step the game
 * until no request is pending, then compare the requests, the logged errors and the effect on the
 * game.
 */
#include "engine/net/Md5.h"
#include "sdk/ads/AdsController.h"
#include "sdk/native/DeviceUtils.h"
#include "sdk/startup/SDKID.h"
#include "support/LoopbackServer.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace sdk;
using namespace support;
using Errors = std::vector<std::string>;

// A game whose service of that variable is a server on this machine.
struct ServedGame {
    // The members are built in the order of their declaration, and this one matters: the server
    // must have its address before the game launches and reads the variable. On the way out the
    // game goes first, while the server still exists.
    ServedGame(const char* hostVariable, std::initializer_list<LoopbackServer::Reply> replies)
        : variable(hostVariable), server(replies),
          game({.beforeLaunch = [this] { setenv(variable, server.Host().c_str(), 1); }})
    {
    }

    // The variable belongs to the whole process, so a leftover would send the next test's game to
    // a server that is gone.
    ~ServedGame() { unsetenv(variable); }

    void AwaitAnswers()
    {
        // A frame runs before the first look at the count, so a request that starts in that frame
        // is waited for too. The sleep gives the server real time to answer, and the frames after
        // the loop let the game act on the answer.
        for (game.Step(); Http::PendingCount() > 0; game.Step())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.Step(2);
    }

    const char* variable;
    LoopbackServer server;
    TestGame game;
};

constexpr const char* ConfigHost = "SHUTTERGUARD_CONFIG_HOST";
constexpr const char* EventHost = "SHUTTERGUARD_EVENT_HOST";

std::string Switch(std::string_view value)
{
    // Doubled braces are how fmt writes a single one. The value is always put in quotes, so the
    // game receives even numbers as text.
    return fmt::format(R"({{"configKey":"interstitial_ad_switch","configValue":"{}"}})", value);
}

std::string Config(std::string_view pairs)
{
    return fmt::format(R"({{"code":200,"data":[{}]}})", pairs);
}

TEST(RemoteConfig, AFirstTryThatTimesOutIsFollowedByASecond)
{
    // The first request gets no answer and the second a good one. That costs one logged error, and
    // the switch of 0 still arrives and turns interstitials off.
    ServedGame served(ConfigHost, {{.hangs = true}, {200, Config(Switch("0"))}});
    served.AwaitAnswers();

    const std::vector<LoopbackServer::Request> requests = served.server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].target, fmt::format("/api/vorel/game/config/v1/{}/1.0.0/prefix", SDKID::Current().ProjectId));
    EXPECT_EQ(requests[1].headers.at("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(served.game.log.TakeAllErrors(), Errors{"请求配置失败，请检查网络！"});
    EXPECT_FALSE(AdsController::PlayInsertAd(""));
}

TEST(RemoteConfig, OnlyAWhollyGoodAnswerIsApplied)
{
    // Logged last whenever the answer is given up and the local configuration stays in force,
    // which has interstitials switched on.
    const std::string local = "获取在线配置失败，使用本地配置！";
    const Errors unreadable{"配置解析失败，请检查配置格式", local};
    struct Case {
        LoopbackServer::Reply reply;
        bool hasInterstitials;
        Errors errors;
    };
    // Unknown keys and a code written as text are accepted. A missing code, data that is no list
    // or a single bad value spoils the whole answer: with "0" followed by "off", the good 0 isn't
    // applied either. A 503 is tried twice and its body ignored, however good it looks.
    const Case cases[] = {
        {{200, Config(Switch("1") + "," + Switch("2"))}, false, {}},
        {{200, Config(R"({"configKey":"news","configValue":"a \"b\"\n\\c"},)" + Switch("0"))}, false, {}},
        {{200, R"({"code":"200","data":[]})"}, true, {}},
        {{200, R"({"code":500})"}, true, {"配置获取失败，错误码：500", local}},
        {{200, "<html>"}, true, unreadable},
        {{200, R"({"data":[)" + Switch("0") + "]}"}, true, unreadable},
        {{200, R"({"code":200,"data":{}})"}, true, unreadable},
        {{200, Config(Switch("0") + "," + Switch("off"))}, true, unreadable},
        {{200, ""}, true, {local}},
        {{503, Config(Switch("0"))}, true, {"请求配置失败，responseCode:503", "请求配置失败，responseCode:503", local}},
    };

    for (const Case& answer : cases) {
        SCOPED_TRACE(answer.reply.body);
        ServedGame served(ConfigHost, {answer.reply});
        served.AwaitAnswers();
        EXPECT_EQ(served.game.log.TakeAllErrors(), answer.errors);
        EXPECT_EQ(AdsController::PlayInsertAd(""), answer.hasInterstitials);
    }
}

// Gives the outcome of each call of the callback.
std::vector<bool> SendFeedback(ServedGame& served)
{
    // A list and not a single flag, so that a callback that never comes, or comes twice, fails the
    // comparison. The callback writes to this local list, so the answers must be in before the
    // function returns.
    std::vector<bool> outcomes;
    DeviceUtils::UploadDeviceInfo(4, "a@b.c", "好\"玩\"\n😀", {Lifetime::Forever(), [&](bool sent, const std::string&) {
                                                                   outcomes.push_back(sent);
                                                               }});
    served.AwaitAnswers();
    return outcomes;
}

TEST(FeedbackUpload, IsSentByteForByteAndSigned)
{
    ServedGame served(EventHost, {{200, R"({"code":200,"data":"a \"b\""})"}});
    EXPECT_EQ(SendFeedback(served), std::vector{true});

    const std::string project(SDKID::Current().ProjectId);
    const std::string device(32, '0');
    const std::string body =
        R"({"device":{"deviceType":2,"deviceManu":"","deviceBoard":"","deviceBrand":"","deviceModel":"Headless",)"
        R"("height":1920,"width":1080,"buildVersion":"1.0.0","network":1,"mem":4,"country":"","language":"en",)"
        R"("provider":""},"deviceNum":")" +
        device +
        R"(","eventInfo":{"projectChannel":"Google","projectVersion":"1.0.0","type":"1-4","email":"a@b.c",)"
        R"("content":"\u597D\"\u73A9\"\n\uD83D\uDE00"},"projectId":")" +
        project + "\"}";

    const LoopbackServer::Request request = served.server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/vorel/event/v1/submit?requestTime=1749971200");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(request.headers.at("requestTime"), "1749971200");
    // The signature is the MD5 of project, device, time and body joined by colons. The time must
    // be the same one that goes into the address and the header.
    EXPECT_EQ(request.headers.at("apiSign"), Md5Hex(project + ":" + device + ":1749971200:" + body));
}

TEST(FeedbackUpload, AFailureIsReportedOnceAsAFailure)
{
    // An answer that arrives but is refused or unreadable is final after one try. Only the HTTP
    // error is tried again, and its body saying 200 doesn't turn it into a success.
    const std::pair<LoopbackServer::Reply, std::size_t> triesByReply[] = {
        {{200, R"({"code":401})"}, 1}, {{200, "thanks"}, 1}, {{500, R"({"code":200})"}, 2}};
    for (const auto& [reply, tries] : triesByReply) {
        ServedGame served(EventHost, {reply});
        EXPECT_EQ(SendFeedback(served), std::vector{false}) << reply.body;
        EXPECT_EQ(served.server.Requests().size(), tries);
        EXPECT_EQ(served.game.log.TakeErrors("post error,url:"), 1);
        served.game.log.TakeErrors("post request error,result:500");
    }

    ServedGame hostless(EventHost, {{200, R"({"code":200})"}});
    // Taken away after the launch, while the server would still answer with a success. The
    // expected failure shows that the host is looked up when the feedback is sent.
    unsetenv(EventHost);
    EXPECT_EQ(SendFeedback(hostless), std::vector{false});
}

}
