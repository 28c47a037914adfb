#include "engine/draw/ImageDecodeWorker.h"

#include <memory>

namespace eng {

void ImageDecodeWorker::decode(std::string path, Done done) {
    worker_.run([path = std::move(path), done = std::move(done)]() mutable -> SerialWorker::MainThreadPart {
        // Shared, so that the main-thread part can be copied as a std::function.
        auto image = std::make_shared<std::optional<Image>>(Image::decodeFile(path));
        return [done = std::move(done), image] { done(std::move(*image)); };
    });
}

}  // namespace eng
