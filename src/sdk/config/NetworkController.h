#pragma once

#include "engine/net/Http.h"
#include "sdk/Prelude.h"

namespace sdk {

// Whether the service accepted the request, and the text of its answer.
using NetworkCompleteCallback = Callback<bool, std::string>;

// The answer to a POST.
struct RequestCallbackData {
    std::string data;
    int code = 0;
    std::string message;
};

// Requests to the game's own web services. Every failed try is logged.
class NetworkController {
public:
    static constexpr std::chrono::seconds defaultTimeout{5};
    static constexpr int defaultTryCount = 2;

    // The answer as it came, or "" after a failure.
    static Task<std::string> Get(std::string url);

    // Runs by itself, and calls back once at the end.
    static void PostRequest(std::string url, std::string postData, HttpHeaders head_datas,
                            NetworkCompleteCallback completeCallback);

    // An empty record for a text that is none.
    static RequestCallbackData CheckRequestData(std::string_view text);

private:
    static Task<> Post(std::string url, std::string postData, HttpHeaders head_datas,
                       NetworkCompleteCallback completeCallback);
};

}
