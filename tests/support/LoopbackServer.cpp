/*
 * Runs an HTTP server on a thread of its own and answers GET and POST requests from a list of
 * prepared replies, noting each request first. The handlers and the test share the state under one
 * mutex. The destructor wakes the replies that hang before it stops the server and joins the
 * thread.
 */
#include "support/LoopbackServer.h"

#include "engine/core/Error.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // The number of earlier requests picks the reply: with two replies, the first three
        // requests get replies 0, 1 and 1. With an empty list, at() throws.
        const Reply& reply = replies.at(std::min(requests.size(), replies.size() - 1));
        requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});

        // Waiting gives up the mutex, so that other requests can be noted and answered while this
        // one hangs.
        closingChanged.wait(lock, [&] { return closing || !reply.hangs; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    std::mutex mutex;
    std::condition_variable closingChanged;
    bool closing = false;
    std::vector<Reply> replies;
    std::vector<Request> requests;

    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

LoopbackServer::LoopbackServer(std::initializer_list<Reply> replies) : state(std::make_unique<State>())
{
    state->replies = replies;
    const auto answer = [this](const auto& request, auto& response) { state->Answer(request, response); };
    state->server.Get(".*", answer).Post(".*", answer);

    state->port = state->server.bind_to_any_port("127.0.0.1");
    if (state->port < 0)
        throw engine::Error("No loopback port is free.");
    state->thread = std::jthread([this] { state->server.listen_after_bind(); });

    // A server that is stopped before it runs would run for ever.
    while (!state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        const std::lock_guard lock(state->mutex);
        // Set under the mutex, so that a handler about to wait cannot miss the wake-up.
        state->closing = true;
    }
    state->closingChanged.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Host() const
{
    return fmt::format("http://127.0.0.1:{}", state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}
