#pragma once

#include "engine/draw/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

// One background thread that decodes image files in request order. A finished decode
// is handed to `post`, which must bring it to the main thread (the director's queue);
// nothing else crosses threads. Destroying the worker stops it after the decode under
// way; requests still queued are dropped.
class ImageDecodeWorker {
public:
    using Done = std::function<void(std::optional<Image>)>;
    using Post = std::function<void(std::function<void()>)>;

    explicit ImageDecodeWorker(Post post);
    ~ImageDecodeWorker();
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Main thread. `done` runs on the main thread, through `post`.
    void decode(std::string path, Done done);
    // Blocks until every decode asked for so far has been handed to `post`.
    void waitIdle();

private:
    struct Job {
        std::string path;
        Done done;
    };

    void run();

    Post post_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool busy_ = false;  // a decode is under way or not yet posted
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
