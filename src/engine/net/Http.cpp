#include "engine/net/Http.h"

#include "engine/core/Static.h"
#include "engine/tasks/Waits.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace engine {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList ListOf(const HttpHeaders& headers)
{
    // Without this a long body first waits for a go-ahead that many servers never give.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    for (const auto& [name, value] : headers) {
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        if (line.find_first_of("\r\n") != std::string::npos)
            throw Error("A header holds a line break");
        curl_slist_append(list.get(), line.c_str());
    }
    return list;
}

// Taking fewer bytes than were offered ends the transfer.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target)
{
    std::string& text = *static_cast<std::string*>(target);
    if (text.size() + count > Http::MaxAnswerBytes)
        return 0;
    text.append(bytes, count);
    return count;
}

void Configure(CURL* easy, const HttpRequest& request, curl_slist* headers, std::string& answer)
{
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Does not wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    if (request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    }
}

// What curl_easy_perform does, but a request to stop wakes it at once.
CURLcode Perform(CURL* easy, const std::stop_token& stop)
{
    constexpr int PollMilliseconds = 1000;
    const Multi multi(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0)
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop)
try {
    const HeaderList headers = ListOf(request.headers);
    const Easy easy(curl_easy_init(), curl_easy_cleanup);
    std::string answer;
    Configure(easy.get(), request, headers.get(), answer);
    if (const CURLcode result = Perform(easy.get(), stop); result != CURLE_OK)
        throw Error(result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .text = std::move(answer)};
} catch (const std::exception& error) {
    return {.problem = error.what()};
}

// Every transfer holds a share, so the count stays right whichever of them outlives the engine's own.
struct Pending {
    std::shared_ptr<char> share = std::make_shared<char>();
};

// One request on a thread of its own. It lives in the task that waits for it, so cancelling that stops it.
class Transfer final : public Waitable {
public:
    explicit Transfer(HttpRequest request)
        : worker([this, sent = std::move(request)](const std::stop_token& stop) {
              response = Fetch(sent, stop);
              done = true;
          })
    {
    }

    bool KeepWaiting() const override { return !done; }
    HttpResponse TakeResponse() { return std::move(response); }

private:
    Pending pending = Static<Pending>();
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread worker; // Last, so that it is joined before the rest goes.
};

}

Task<HttpResponse> Http::Send(HttpRequest request)
{
    Transfer transfer(std::move(request));
    co_await NextFrame();
    co_await WaitFor(transfer);
    co_return transfer.TakeResponse();
}

int Http::PendingCount()
{
    return static_cast<int>(Static<Pending>().share.use_count()) - 1;
}

}
