#include "engine/draw/ImageDecodeWorker.h"

namespace eng {

ImageDecodeWorker::ImageDecodeWorker(Post post) : post_(std::move(post)) {}

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void ImageDecodeWorker::decode(std::string path, Done done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(path), std::move(done)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

void ImageDecodeWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
}

void ImageDecodeWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        auto image = std::make_shared<std::optional<Image>>(Image::decodeFile(job.path));
        post_([done = std::move(job.done), image] { done(std::move(*image)); });
    }
}

}  // namespace eng
