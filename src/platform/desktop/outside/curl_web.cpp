/*
 * Runs each HTTP request on its own thread and delivers the result at the start of a frame. Start
 * hands out a shared request, Perform fills a separate one on the worker thread, and
 * CollectFinished copies that over the shared one. Workers therefore never write to an object that
 * a caller is reading.
 */
#include "platform/desktop/outside/curl_web.h"

#include "engine/core/application.h"

#include <curl/curl.h>

namespace platform {
namespace {

constexpr long TimeoutSeconds = 20;
constexpr int PollMilliseconds = 20;
constexpr size_t MaxAnswerBytes = 1 << 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// Returning less than `count` makes libcurl end the transfer with a write error, so an answer that
// would pass 1 << 20 = 1,048,576 bytes fails instead of growing.
size_t Append(char* bytes, size_t, size_t count, std::string* answer) {
    if (answer->size() + count > MaxAnswerBytes)
        return 0;
    answer->append(bytes, count);
    return count;
}

/// Like `curl_easy_perform`, but it gives up promptly when told to.
CURLcode Run(CURL* transfer, const std::atomic<bool>& isAbandoned) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), transfer);
    int count = 0;
    // Each wait lasts at most 20 ms, which bounds how late an idle transfer notices that it is
    // abandoned.
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !isAbandoned)
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);

    // No message means that the loop ended before the transfer did.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

} // namespace

CurlWeb::CurlWeb() {
    engine::Application::FrameBegan().Add(this, &CurlWeb::CollectFinished);
}

CurlWeb::~CurlWeb() {
    const auto deadline = std::chrono::steady_clock::now() + QuitPatience;
    // One deadline serves all the waits, so several slow requests together delay the exit by a
    // second, not by a second each.
    for (const Transfer& transfer : _transfers)
        transfer.Result.wait_until(deadline);
    // Must come before `_transfers` is destroyed: a future from `std::async` waits there for its
    // thread, which still reads this flag.
    _isAbandoned = true;
}

std::shared_ptr<const WebRequest> CurlWeb::Start(const std::string& url, std::optional<Upload> upload) {
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return std::make_shared<WebRequest>(WebRequest{url, true, "The address names no server"});

    const auto request = std::make_shared<WebRequest>(url);
    _transfers.push_back({request, std::async(std::launch::async, &CurlWeb::Perform, this, url, std::move(upload))});
    return request;
}

WebRequest CurlWeb::Perform(const std::string& url, const std::optional<Upload>& upload) const {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);

    WebRequest result{url, true};
    Owned<curl_slist, curl_slist_free_all> headers;
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT, TimeoutSeconds);
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &result.Answer);
    if (upload) {
        // libcurl copies neither this list nor the body, so both must outlive the transfer.
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + upload->ContentType).c_str()));
        set(CURLOPT_HTTPHEADER, headers.get());
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(upload->Body.size()));
        set(CURLOPT_POSTFIELDS, upload->Body.data());
    }

    if (const CURLcode code = Run(transfer.get(), _isAbandoned); code != CURLE_OK)
        result.Error = curl_easy_strerror(code);
    return result;
}

void CurlWeb::CollectFinished() {
    for (Transfer& transfer : _transfers)
        if (transfer.Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            *transfer.Request = transfer.Result.get();
    // A future gives its result only once, so a collected transfer has to go before the next
    // frame.
    std::erase_if(_transfers, [](const Transfer& transfer) { return transfer.Request->IsDone; });
}

} // namespace platform
