#pragma once

#include "engine/core/SerialWorker.h"

#include <functional>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

struct MixChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, MixChunkDeleter>;

// One background thread that reads sound files into the open mixer's format, in request order.
// Reading a file of a few seconds takes milliseconds (it is resampled to the mixer's rate), too
// long for a frame. A finished chunk (null, with the mixer's error, when the file does not load)
// is handed to `post`, which must bring it to the main thread; a chunk whose task is dropped is
// freed with it.
// Destroying the worker stops it after the file under way; requests still queued are dropped.
class SoundDecodeWorker {
public:
    using Done = std::function<void(ChunkPtr chunk, const std::string& error)>;
    using Post = SerialWorker::Post;

    explicit SoundDecodeWorker(Post post) : worker_(std::move(post)) {}

    // Main thread. `done` runs on the main thread, through `post`.
    void decode(std::string path, Done done);

private:
    SerialWorker worker_;
};

}  // namespace eng
