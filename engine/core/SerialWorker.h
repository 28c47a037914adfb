#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace eng {

// One background thread that runs tasks in request order. A task runs on the worker and returns
// what must then happen on the main thread; that part is handed to `post`, which must bring it to
// the main thread (the director's queue), so nothing else crosses threads. The thread starts with
// the first task. Destroying the worker stops it after the task under way; tasks still queued are
// dropped (destroyed on the calling thread, never run).
class SerialWorker {
public:
    using MainThreadPart = std::function<void()>;
    using Task = std::function<MainThreadPart()>;
    using Post = std::function<void(std::function<void()>)>;

    explicit SerialWorker(Post post);
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // Main thread.
    void run(Task task);
    // Blocks until every task asked for so far has run and handed its main-thread part to `post`.
    void waitIdle();

private:
    void loop();

    Post post_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Task> tasks_;
    bool busy_ = false;  // a task is under way or its main-thread part not yet posted
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
