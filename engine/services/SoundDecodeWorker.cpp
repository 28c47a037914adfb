#include "engine/services/SoundDecodeWorker.h"

#include <SDL_mixer.h>

namespace eng {

void MixChunkDeleter::operator()(Mix_Chunk* chunk) const {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
}

void SoundDecodeWorker::decode(std::string path, Done done) {
    worker_.run([path = std::move(path), done = std::move(done)]() mutable -> SerialWorker::MainThreadPart {
        // Shared, so that the main-thread part can be copied as a std::function and still frees
        // the chunk when it never runs.
        auto chunk = std::make_shared<ChunkPtr>(Mix_LoadWAV(path.c_str()));
        std::string error = *chunk ? std::string() : std::string(Mix_GetError());
        return [done = std::move(done), chunk, error = std::move(error)] { done(std::move(*chunk), error); };
    });
}

}  // namespace eng
