/*
 * Sends JSON requests over HTTP and tries again after a failure. Get and Post both build their
 * request with JsonRequest and send it through SendWithRetries, each with its own function for
 * logging a failed try. A GET ends with the bare text, while a POST also has its answer checked
 * for a code before the callback runs.
 */
#include "sdk/config/NetworkController.h"

#include "sdk/config/Parsing.h"

namespace sdk {
namespace {

constexpr int Ok = 200;

HttpRequest JsonRequest(std::string url, HttpHeaders headers = {})
{
    // Goes in front of the caller's headers, which keep their order behind it.
    headers.emplace(headers.begin(), "Content-Type", "application/json;charset=utf-8");
    return {.url = std::move(url), .headers = std::move(headers), .timeout = NetworkController::defaultTimeout};
}

// Nothing if no try succeeds.
Task<std::optional<std::string>> SendWithRetries(HttpRequest request, void (*logFailure)(int status))
{
    // The tries follow each other without a pause. With two tries of 5 seconds each, a silent
    // server holds the caller for about 10 seconds.
    for (int triesLeft = NetworkController::defaultTryCount; triesLeft > 0; --triesLeft) {
        auto response = co_await Http::Send(request);
        // Nothing but 200 counts as success, so even a 204 is logged and tried again.
        if (response.status == Ok)
            co_return std::move(response.text);
        logFailure(response.status);
    }
    co_return std::nullopt;
}

void LogFailedGet(int status)
{
    // The request for the configuration failed.
    if (status == 0)
        Log::Error("请求配置失败，请检查网络！");
    else
        Log::Error("请求配置失败，responseCode:{}", status);
}

void LogFailedPost(int status)
{
    Log::Error("post request error,result:{}", status);
}

}

Task<std::string> NetworkController::Get(std::string url)
{
    const HttpRequest request = JsonRequest(std::move(url));
    auto answer = co_await SendWithRetries(request, LogFailedGet);
    co_return answer.value_or("");
}

void NetworkController::PostRequest(std::string url, std::string postData, HttpHeaders head_datas,
                                    NetworkCompleteCallback completeCallback)
{
    Run(Lifetime::Forever(),
        Post(std::move(url), std::move(postData), std::move(head_datas), std::move(completeCallback)));
}

Task<> NetworkController::Post(std::string url, std::string postData, HttpHeaders head_datas,
                               NetworkCompleteCallback completeCallback)
{
    // The URL is copied here, not moved, because the error line below still needs it.
    HttpRequest request = JsonRequest(url, std::move(head_datas));
    request.body = std::move(postData);
    auto answer = co_await SendWithRetries(request, LogFailedPost);

    const std::string text = answer.value_or("");
    // Success takes two things: HTTP status 200 and a code of 200 inside the answer. A body of
    // {"code":500} that arrives with status 200 is reported as false, together with its text.
    // After failed tries the text is empty, which gives code 0 and so false as well.
    const bool success = CheckRequestData(text).code == Ok;
    if (!success)
        Log::Error("post error,url:{},res:{}", url, text);
    completeCallback(success, text);
}

RequestCallbackData NetworkController::CheckRequestData(std::string_view text)
{
    // Stands for a text that parses but lacks the code; Parse gets its address to report a problem
    // of its own.
    std::string problem = "the answer has no integer \"code\"";
    const Json answer = Json::Parse(text, &problem).value_or(Json());
    const std::optional<int> code = answer["code"].AsInt();
    if (!code) {
        Log::Warning("JsonMapper error: {}", problem);
        return {};
    }
    return {TextOf(answer["data"]), *code, TextOf(answer["message"])};
}

}
