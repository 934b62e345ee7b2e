/*
 * Sends requests through the engine's HTTP client to small servers on this machine and checks both
 * what the server received and what the caller got back. SendInto awaits an answer inside a
 * coroutine, and Fetch steps an engine until that coroutine is done. Failures arrive as ordinary
 * responses with status 0 and a problem text. The last test checks MD5 digests against known
 * values.
 */
#include "engine/net/Http.h"
#include "engine/net/Md5.h"
#include "support/LoopbackServer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::LoopbackServer;
using support::TestEngine;

// The request is taken by value so that it lives in the coroutine across the wait. The result
// belongs to the caller and must still exist when the answer comes.
Task<> SendInto(HttpRequest request, std::optional<HttpResponse>* result)
{
    auto response = co_await Http::Send(request);
    *result = response;
}

HttpResponse Fetch(const HttpRequest& request)
{
    TestEngine test;
    std::optional<HttpResponse> result;
    Run(Lifetime::Forever(), SendInto(request, &result));
    // Answers are handed over during steps, so the engine has to keep running. The short sleep
    // gives the server real time to reply.
    while (Http::PendingCount() > 0) {
        test.Step();
        std::this_thread::sleep_for(1ms);
    }
    return result.value();
}

TEST(Http, CarriesMethodHeadersBodyAndStatus)
{
    LoopbackServer server({{200, "你好"}, {404, "gone"}});

    const HttpResponse got = Fetch({server.Host() + "/config?v=1"});
    // Neither request names a method: the one with a body goes out as POST, the other as GET.
    const HttpResponse posted = Fetch({server.Host() + "/submit", {{"apiSign", "abc"}}, "{\"a\":\"é\"}"});

    EXPECT_EQ(std::pair(got.status, got.text), std::pair(200, std::string("你好")));
    EXPECT_EQ(std::pair(posted.status, posted.text), std::pair(404, std::string("gone")));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + requests[0].target, "GET/config?v=1");
    EXPECT_EQ(requests[1].method + requests[1].body, "POST{\"a\":\"é\"}");
    EXPECT_EQ(requests[1].headers.at("apiSign"), "abc");
}

TEST(Http, EveryFailureIsAnAnswerWithStatusZero)
{
    const LoopbackServer plain({{200, "ok"}});
    const LoopbackServer silent({{.hangs = true}});
    // One byte above the limit, so the answer fails as a whole and its text stays empty.
    const LoopbackServer endless({{200, std::string(Http::MaxAnswerBytes + 1, 'x')}});

    // In order: a timeout, an oversized answer, a line break within a header, a scheme that is not
    // HTTP, and no address.
    for (const HttpRequest& request : std::vector<HttpRequest>{{.url = silent.Host(), .timeout = 50ms},
                                                               {endless.Host()},
                                                               {plain.Host(), {{"a", "b\r\nInjected: 1"}}},
                                                               {"file:///proc/self/status"},
                                                               {""}}) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.text, "") << request.url;
        EXPECT_NE(response.problem, "") << request.url;
    }
}

TEST(Http, ASilentServerHoldsUpNeitherFramesNorQuitting)
{
    const LoopbackServer silent({{.hangs = true}});
    // Outlives the engine, so an answer delivered while it shuts down would still land in valid
    // memory and fail the check at the end.
    std::optional<HttpResponse> result;
    {
        TestEngine test;
        engine::Run(Lifetime::Forever(), SendInto({.url = silent.Host(), .timeout = 24h}, &result));
        // Waits until the request has reached the server, so that the engine quits in the middle
        // of an open exchange. The timeout of a day cannot end it first.
        while (silent.Requests().empty())
            test.Step();
        test.Step(10);
        EXPECT_EQ(Http::PendingCount(), 1);
    }
    EXPECT_FALSE(result);
}

TEST(Md5, KeepsLeadingZerosAndDigestsBytes)
{
    // The first byte is 0x0c; written without padding, the digest would be one digit short.
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Md5Hex("你好"), "7eca689f0d3389d9dea66ae112e5cfd7");
}

}
}
