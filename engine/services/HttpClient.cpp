/*
 * Runs HTTP transfers on one worker thread with a curl multi handle and brings the responses back
 * to the main thread. send registers the callback under a new id and queues the transfer; the
 * worker's loop takes the queue, drives curl and posts each result, which looks the id up again.
 * The entry in byId is what makes a request pending: erasing it silences the request, however far
 * the worker has got.
 */
#include "engine/services/HttpClient.h"

#include "engine/core/Director.h"
#include "engine/services/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace eng {

// Main-thread side: the callbacks still due. Completions hold it weakly, so a completion
// that runs after the client is gone does nothing.
struct HttpClient::Callbacks {
    std::unordered_map<HttpRequestId, Callback> byId;
    HttpRequestId lastId = 0;
};

// Worker side. Commands are handed over under the mutex; the multi handle is touched only
// by the worker thread (curl_multi_wakeup excepted, which any thread may call).
struct HttpClient::Worker {
    MainThreadPost post;
    std::weak_ptr<Callbacks> callbacks;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::deque<std::unique_ptr<HttpTransfer>> incoming;
    std::vector<HttpRequestId> cancelled;
    bool cancelEverything = false;
    bool stopping = false;
    std::unordered_map<CURL*, std::unique_ptr<HttpTransfer>> running;

    void run();
    bool takeCommands();
    void remove(CURL* easy);
    void finishDone();
    void deliver(HttpRequestId id, HttpResponse response);
};

namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient(MainThreadPost post)
    : callbacks_(std::make_shared<Callbacks>()), worker_(std::make_unique<Worker>()) {
    initCurlOnce();
    worker_->post = std::move(post);
    worker_->callbacks = callbacks_;
    worker_->multi = curl_multi_init();
    // Started last, since the worker reads the fields set above without the lock. The raw pointer
    // holds because the destructor joins the thread before the Worker goes.
    thread_ = std::thread([w = worker_.get()] { w->run(); });
}

HttpClient::HttpClient(Director& director) : HttpClient(director.getPoster()) {}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    curl_multi_wakeup(worker_->multi);
    // The multi handle can go only after the join: run still detaches the running transfers from
    // it on its way out.
    thread_.join();
    curl_multi_cleanup(worker_->multi);
}

HttpRequestId HttpClient::send(HttpRequest request, Callback callback) {
    HttpRequestId id = ++callbacks_->lastId;
    callbacks_->byId.emplace(id, std::move(callback));
    auto transfer = std::make_unique<HttpTransfer>(id, std::move(request));
    {
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(worker_->multi);
    return id;
}

void HttpClient::cancel(HttpRequestId id) {
    // Erasing first settles it for the caller: a response already posted finds no entry. Unknown
    // and finished ids stop here.
    if (callbacks_->byId.erase(id) == 0) return;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->cancelled.push_back(id);
    }
    curl_multi_wakeup(worker_->multi);
}

void HttpClient::cancelAll() {
    callbacks_->byId.clear();
    {
        // What is still queued goes now; requests sent after this call must survive it.
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.clear();
        worker_->cancelled.clear();
        worker_->cancelEverything = true;
    }
    curl_multi_wakeup(worker_->multi);
}

std::size_t HttpClient::pendingCount() const {
    return callbacks_->byId.size();
}

void HttpClient::Worker::run() {
    while (takeCommands()) {
        int active = 0;
        curl_multi_perform(multi, &active);
        finishDone();
        // Sleeps up to a second. Network activity or a wakeup ends it early, and a wakeup sent
        // before the poll begins is kept, so a new command need not wait for the timeout.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!running.empty()) remove(running.begin()->first);
}

// Starts new transfers and drops cancelled ones. False once the client is going away.
bool HttpClient::Worker::takeCommands() {
    std::deque<std::unique_ptr<HttpTransfer>> fresh;
    std::vector<HttpRequestId> gone;
    bool all = false;
    {
        std::lock_guard lock(mutex);
        if (stopping) return false;
        fresh.swap(incoming);
        gone.swap(cancelled);
        all = cancelEverything;
        cancelEverything = false;
    }
    // Done before the fresh transfers join the map, or a request sent right after cancelAll would
    // be swept away with the old ones.
    if (all) {
        while (!running.empty()) remove(running.begin()->first);
    }
    for (auto& t : fresh) {
        if (std::find(gone.begin(), gone.end(), t->id()) != gone.end()) continue;
        CURL* easy = t->start();
        if (easy == nullptr) {
            deliver(t->id(), t->response());
            continue;
        }
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(t));
    }
    for (HttpRequestId id : gone) {
        for (auto& [easy, t] : running) {
            if (t->id() == id) {
                remove(easy);
                // remove has erased the entry the loop stands on, so the loop must not step
                // further.
                break;
            }
        }
    }
    return true;
}

void HttpClient::Worker::remove(CURL* easy) {
    curl_multi_remove_handle(multi, easy);
    running.erase(easy);
}

void HttpClient::Worker::finishDone() {
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it = running.find(easy);
        if (it == running.end()) continue;
        // Moved out first, since remove erases the entry and would destroy the transfer with it.
        // The handle and result were copied above because msg does not outlive the handle's
        // removal.
        std::unique_ptr<HttpTransfer> t = std::move(it->second);
        remove(easy);
        t->finish(result);
        deliver(t->id(), t->response());
    }
}

void HttpClient::Worker::deliver(HttpRequestId id, HttpResponse response) {
    post([weak = callbacks, id, response = std::move(response)] {
        auto callbacks = weak.lock();
        if (!callbacks) return;
        auto it = callbacks->byId.find(id);
        if (it == callbacks->byId.end()) return;
        // The entry goes before the call, so the callback may itself send or cancel, and
        // pendingCount no longer counts this request. The local shared_ptr keeps the map alive
        // even if the callback destroys the client.
        Callback callback = std::move(it->second);
        callbacks->byId.erase(it);
        if (callback) callback(response);
    });
}

}  // namespace eng
