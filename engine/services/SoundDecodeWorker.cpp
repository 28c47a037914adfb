#include "engine/services/SoundDecodeWorker.h"

#include <SDL_mixer.h>

namespace eng {

void MixChunkDeleter::operator()(Mix_Chunk* chunk) const {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

SoundDecodeWorker::SoundDecodeWorker(Post post) : post_(std::move(post)) {}

SoundDecodeWorker::~SoundDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SoundDecodeWorker::decode(std::string path, Done done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), std::move(done)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void SoundDecodeWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Shared, so that the task can be copied as a std::function and still frees the chunk
        // when it never runs.
        auto chunk = std::make_shared<ChunkPtr>(Mix_LoadWAV(job.path.c_str()));
        std::string error = *chunk ? std::string() : std::string(Mix_GetError());
        post_([done = std::move(job.done), chunk, error = std::move(error)] { done(std::move(*chunk), error); });
    }
}

}  // namespace eng
