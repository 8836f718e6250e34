/*
 * Fetches web addresses with libcurl without holding up the caller. Send hands out an unfinished
 * answer and starts a thread; that thread runs Fetch to its end and posts the result to the
 * engine's MainThread, which copies it over the shared answer and so sets isDone. The list of
 * transfers owns the threads. Dropping an entry asks its thread to stop and joins it, and Perform
 * watches for that request so that the join does not wait for the network.
 */
#include "host/phone/curl_web.h"

#include <curl/curl.h>

#include "engine/base/format.h"
#include "engine/base/main_thread.h"

namespace host {
namespace {

using Form = std::vector<engine::FormField>;

constexpr long kConnectSeconds = 20, kTotalSeconds = 120, kMostRedirects = 5;
// 64 MiB, which is 67,108,864 bytes.
constexpr std::size_t kLargestAnswer = std::size_t{64} << 20;

std::size_t Append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with a write error, which
    // Fetch reports like any other failure.
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
}

void AddFields(curl_mime* mime, const Form& form) {
    for (const engine::FormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.name.c_str());
        // The size is passed along, so a value may hold zero bytes, as an image does.
        curl_mime_data(part, field.value.data(), field.value.size());
        if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }
}

// Like curl_easy_perform, but returns as soon as a stop is asked for.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    // The multi interface is used because its wait can be ended from another thread with
    // curl_multi_wakeup.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after `multi` so that it is destroyed first. Its destructor waits for a callback
    // that is already running, so the wakeup cannot touch a freed handle.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    // No message means the transfer was stopped before it finished, and that must not pass for
    // success.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The handle has to leave `multi` before either is cleaned up, and Fetch still reads the
    // status from it.
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

engine::WebAnswer Fetch(const std::string& url, const std::optional<Form>& form, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(curl), curl_mime_free);

    engine::WebAnswer answer;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.text);
    if (form) {
        // A form may hold a token, so it follows no redirect.
        AddFields(mime.get(), *form);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
    } else {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    }

    const CURLcode result = Perform(curl, stop);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    answer.isDone = true;
    answer.status = static_cast<int>(status);
    // A broken transfer loses its partial text. An answer such as 404 keeps the server's text and
    // gets "HTTP status 404" as its error.
    if (result != CURLE_OK) {
        answer.error = curl_easy_strerror(result);
        answer.text.clear();
    } else if (status >= 400) {
        answer.error = engine::Format("HTTP status {}", status);
    }
    return answer;
}

}  // namespace

engine::WebRequest CurlWeb::Get(const std::string& url) {
    return Send(url, std::nullopt);
}

engine::WebRequest CurlWeb::Post(const std::string& url, Form form) {
    return Send(url, std::move(form));
}

engine::WebRequest CurlWeb::Send(const std::string& url, std::optional<Form> form) {
    // Runs once, at the first request, before any thread of this class uses curl.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Erasing an entry joins its thread. The wait is short, since posting the answer is the last
    // thing the thread does.
    transfers.remove_if([](const Transfer& transfer) { return transfer.answer->isDone; });

    auto answer = std::make_shared<engine::WebAnswer>();
    auto work = [url, form = std::move(form), answer, main = engine::MainThread::Get()](const std::stop_token& stop) {
        // Fetch runs here on the worker, while the capture is being built. Only the assignment is
        // left for the posted function, so the caller does not see a half-written answer.
        main.Post([answer, result = Fetch(url, form, stop)]() mutable { *answer = std::move(result); });
    };
    transfers.push_back({answer, std::jthread(std::move(work))});
    return answer;
}

}  // namespace host
