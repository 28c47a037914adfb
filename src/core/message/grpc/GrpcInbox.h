#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// Hands what gRPC's threads report (channel states, frames, call ends) to the main thread
// in order. Worker threads push; one drain at a time is posted to the main thread, and it
// hands over at most `batch` events before posting the next. Shared by a service and its
// calls, so a late report after the service is gone finds no handler and is dropped.
class GrpcInbox : public std::enable_shared_from_this<GrpcInbox> {
public:
    enum Kind { STATE, FRAME, END };
    struct Event {
        Kind kind;
        uint64_t callId;
        int code;
        std::string bytes;
    };
    using Poster = std::function<void(std::function<void()>)>;
    using Handler = std::function<void(const Event&)>;

    explicit GrpcInbox(Poster poster);

    // Any thread.
    void push(Event event);
    // Main thread. An empty handler closes the inbox: nothing more is handed over.
    void setHandler(Handler handler);
    void setBatch(int batch);

private:
    void post();
    void drain();

    std::mutex mutex_;
    std::deque<Event> events_;
    bool drainPosted_ = false;
    int batch_ = 100;
    Poster poster_;
    std::shared_ptr<Handler> handler_;
};
