#pragma once

#include "engine/draw/Image.h"

#include "engine/core/SerialWorker.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {

// One background thread that decodes image files in request order. A finished decode
// is handed to `post`, which must bring it to the main thread (the director's queue);
// nothing else crosses threads. Destroying the worker stops it after the decode under
// way; requests still queued are dropped.
class ImageDecodeWorker {
public:
    using Done = std::function<void(std::optional<Image>)>;
    using Post = SerialWorker::Post;

    explicit ImageDecodeWorker(Post post) : worker_(std::move(post)) {}

    // Main thread. `done` runs on the main thread, through `post`.
    void decode(std::string path, Done done);
    // Blocks until every decode asked for so far has been handed to `post`.
    void waitIdle() { worker_.waitIdle(); }

private:
    SerialWorker worker_;
};

}  // namespace eng
