#pragma once

#include "engine/tasks/Task.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpHeaders headers;
    std::optional<std::string> body; // With one it is a POST, without a GET.
    std::chrono::milliseconds timeout{5000};
};

struct HttpResponse {
    int status = 0; // 0 when no whole answer came.
    std::string text;
    std::string problem; // Why not.
};

// Speaks only http and https, verifies certificates, and follows no redirect.
class Http {
public:
    static constexpr std::size_t MaxAnswerBytes = 1 << 20;

    // The transfer runs on another thread and in real time. The task goes on in a later frame, and a failure is an
    // answer with status 0. Stopping the engine abandons what is under way.
    static Task<HttpResponse> Send(HttpRequest request);

    // Lets a host whose frames outrun real time wait for the answers.
    static int PendingCount();
};

}
