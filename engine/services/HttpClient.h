#pragma once

#include "engine/services/HttpRequest.h"
#include "engine/services/HttpResponse.h"
#include "engine/services/MainThreadPost.h"

#include <functional>
#include <memory>
#include <thread>

namespace eng {

class Director;

// HTTP over libcurl's multi interface, run by one worker thread. Requests are started from
// the main thread; every completion is handed to `post` and so reaches its callback on the
// main thread. A cancelled request never calls back. Destroying the client cancels whatever
// is still running and joins the worker; callbacks already posted are then dropped.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainThreadPost post);
    // The director's service: completions go to its main-thread queue.
    explicit HttpClient(Director& director);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. The id is never 0.
    HttpRequestId send(HttpRequest request, Callback callback);
    // Main thread. After this the callback of `id` is never called; unknown ids are ignored.
    void cancel(HttpRequestId id);
    void cancelAll();
    // Requests whose callback is still due.
    std::size_t pendingCount() const;

private:
    struct Worker;
    struct Callbacks;

    std::shared_ptr<Callbacks> callbacks_;
    std::unique_ptr<Worker> worker_;
    std::thread thread_;
};

}  // namespace eng
