#include "engine/services/AudioEngine.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/FileUtils.h"
#include "engine/services/SoundDecodeWorker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <utility>

namespace eng {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
// Files from this size on are read on the worker: a second of sound takes about 3 ms to read
// into the mixer's format.
constexpr std::uintmax_t kReadAheadBytes = 16u << 10;

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// What the mixer's thread may touch: which instance owns which channel, and the way to the
// main thread. SDL_mixer's finish hook takes no user data, so the open engine is found
// through one process-wide pointer.
struct AudioEngine::Shared {
    std::mutex mutex;
    std::vector<int> channelOwner;  // instance id per channel, 0 when free
    MainThreadPost post;
    AudioEngine* engine = nullptr;
};

namespace {

// The engine that holds SDL_mixer's channels and its finish hook. Both are the process's, one
// for all directors (the hook is a plain function without user data), so this pointer is the
// process's too: one engine at a time plays, whichever director it belongs to.
std::mutex gActiveMutex;
std::weak_ptr<void> gActive;

}  // namespace

AudioEngine::AudioEngine(AudioDevice& device, MainThreadPost post, const FileUtils& files)
    : device_(device), files_(files), shared_(std::make_shared<Shared>()) {
    shared_->post = post;
    shared_->engine = this;
    {
        std::lock_guard lock(gActiveMutex);
        if (!gActive.expired()) {
            logError("audio: another audio engine owns the device; this one stays silent");
            return;
        }
        gActive = shared_;
    }
    opening_ = true;
    device_.whenReady(std::move(post), [weak = std::weak_ptr<Shared>(shared_)](bool open) {
        if (auto s = weak.lock()) s->engine->deviceReady(open);
    });
}

AudioEngine::AudioEngine(Director& director)
    : AudioEngine(director.getService<AudioDevice>(), director.getPoster(), director.getService<FileUtils>()) {}

// The device stays open for the next engine; only this engine's sounds end.
AudioEngine::~AudioEngine() {
    {
        std::lock_guard lock(gActiveMutex);
        if (gActive.lock() != shared_) return;
    }
    device_.forgetWaiting();
    decoder_.reset();
    // Not under the lock: the mixer's thread takes it inside its finish hook while it holds
    // the mixer, and the halt waits for the mixer.
    if (open_) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    }
    std::lock_guard lock(gActiveMutex);
    gActive.reset();
}

void AudioEngine::deviceReady(bool open) {
    opening_ = false;
    open_ = open;
    std::vector<int> waiting = std::exchange(waiting_, {});
    std::vector<std::string> preloads = std::exchange(preloads_, {});
    if (!open) {
        instances_.clear();
        return;
    }
    Mix_AllocateChannels(kFirstChannels);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->channelOwner.assign(kFirstChannels, 0);
    }
    Mix_ChannelFinished(&AudioEngine::onChannelFinished);
    for (const std::string& path : preloads) {
        const std::string full = files_.fullPathForFilename(path);
        if (full.empty() || chunks_.count(full) != 0 || !readAhead(full)) chunkFor(path);
    }
    startWaiting(waiting);
}

// Starts the instances, in order, that are still there; those whose file does not load end.
void AudioEngine::startWaiting(const std::vector<int>& ids) {
    for (int id : ids) {
        auto it = instances_.find(id);
        if (it == instances_.end()) continue;  // stopped meanwhile
        if (!begin(id, it->second)) {
            instances_.erase(it);
            continue;
        }
        if (it->second.paused && it->second.channel >= 0) Mix_Pause(it->second.channel);
    }
}

bool AudioEngine::begin(int id, Instance& instance) {
    const std::string full = files_.fullPathForFilename(instance.path);
    if (!full.empty() && chunks_.count(full) == 0 && readAhead(full)) {
        reading_[full].push_back(id);
        return true;
    }
    return startChannel(id, instance);
}

bool AudioEngine::readAhead(const std::string& fullPath) {
    if (reading_.count(fullPath) != 0) return true;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(fullPath, ec);
    if (ec || size < kReadAheadBytes) return false;
    reading_[fullPath];
    if (!decoder_) decoder_ = std::make_unique<SoundDecodeWorker>(shared_->post);
    decoder_->decode(fullPath,
                     [weak = std::weak_ptr<Shared>(shared_), fullPath](ChunkPtr chunk, const std::string& error) {
                         if (auto s = weak.lock()) s->engine->readDone(fullPath, std::move(chunk), error);
                     });
    return true;
}

void AudioEngine::readDone(const std::string& fullPath, ChunkPtr chunk, const std::string& error) {
    auto it = reading_.find(fullPath);
    if (it == reading_.end()) return;  // forgotten meanwhile: the chunk goes
    const std::vector<int> ids = std::move(it->second);
    reading_.erase(it);
    if (!chunk) {
        logError("audio: cannot load " + fullPath + ": " + error);
        for (int id : ids) instances_.erase(id);
        return;
    }
    chunks_.emplace(fullPath, chunk.release());
    startWaiting(ids);
}

// Runs on the mixer's thread (or inside a halt on the main thread).
void AudioEngine::onChannelFinished(int channel) {
    std::shared_ptr<Shared> shared;
    {
        std::lock_guard lock(gActiveMutex);
        shared = std::static_pointer_cast<Shared>(gActive.lock());
    }
    if (!shared) return;
    int id = 0;
    {
        std::lock_guard lock(shared->mutex);
        if (channel < 0 || channel >= static_cast<int>(shared->channelOwner.size())) return;
        id = shared->channelOwner[static_cast<std::size_t>(channel)];
        shared->channelOwner[static_cast<std::size_t>(channel)] = 0;
    }
    if (id == 0) return;
    shared->post([weak = std::weak_ptr<Shared>(shared), id] {
        if (auto s = weak.lock()) s->engine->finished(id);
    });
}

void AudioEngine::finished(int id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    Instance instance = std::move(it->second);
    instances_.erase(it);
    if (instance.onFinish) instance.onFinish(id, instance.path);
}

Mix_Chunk* AudioEngine::chunkFor(const std::string& path) {
    std::string full = files_.fullPathForFilename(path);
    if (full.empty()) {
        logError("audio: sound file not found: " + path);
        return nullptr;
    }
    auto it = chunks_.find(full);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (chunk == nullptr) {
        logError("audio: cannot load " + path + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(full, chunk);
    return chunk;
}

bool AudioEngine::uncache(const std::string& path) {
    const std::string full = files_.fullPathForFilename(path);
    for (const auto& [id, instance] : instances_) {
        if (files_.fullPathForFilename(instance.path) == full) return false;
    }
    std::erase_if(preloads_, [&](const std::string& p) { return files_.fullPathForFilename(p) == full; });
    reading_.erase(full);
    auto it = chunks_.find(full);
    if (it == chunks_.end()) return true;
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
    return true;
}

// A channel that is silent and whose last finish was already seen; the mixer grows when
// all are busy. The channel is reserved for the caller, or -1.
int AudioEngine::freeChannel() {
    std::size_t count = 0;
    {
        std::lock_guard lock(shared_->mutex);
        count = shared_->channelOwner.size();
    }
    for (std::size_t c = 0; c < count; ++c) {
        if (Mix_Playing(static_cast<int>(c)) != 0) continue;
        std::lock_guard lock(shared_->mutex);
        if (shared_->channelOwner[c] == 0) return static_cast<int>(c);
    }
    if (count * 2 > kMaxChannels) return -1;
    Mix_AllocateChannels(static_cast<int>(count * 2));
    std::lock_guard lock(shared_->mutex);
    shared_->channelOwner.resize(count * 2, 0);
    return static_cast<int>(count);
}

void AudioEngine::releaseChannel(int channel) {
    std::lock_guard lock(shared_->mutex);
    shared_->channelOwner[static_cast<std::size_t>(channel)] = 0;
}

int AudioEngine::play2d(const std::string& path, bool loop, float volume) {
    if (opening_) {
        if (files_.fullPathForFilename(path).empty()) {
            logError("audio: sound file not found: " + path);
            return INVALID_AUDIO_ID;
        }
        const int id = ++lastId_;
        instances_.emplace(id, Instance{-1, path, volume, {}, loop});
        waiting_.push_back(id);
        return id;
    }
    if (!open_) return INVALID_AUDIO_ID;
    const int id = lastId_ + 1;
    Instance instance{-1, path, volume, {}, loop};
    if (!begin(id, instance)) return INVALID_AUDIO_ID;
    lastId_ = id;
    instances_.emplace(id, std::move(instance));
    return id;
}

// Starts the instance on a free channel, or logs why it cannot.
bool AudioEngine::startChannel(int id, Instance& instance) {
    Mix_Chunk* chunk = chunkFor(instance.path);
    if (chunk == nullptr) return false;
    const int channel = freeChannel();
    if (channel < 0) {
        logError("audio: too many sounds at once, skipped " + instance.path);
        return false;
    }
    {
        // Owned before it starts, so that even a sound shorter than one mix is reported.
        std::lock_guard lock(shared_->mutex);
        shared_->channelOwner[static_cast<std::size_t>(channel)] = id;
    }
    Mix_Volume(channel, mixVolume(instance.volume));
    if (Mix_PlayChannel(channel, chunk, instance.loop ? -1 : 0) < 0) {
        releaseChannel(channel);
        logError("audio: cannot play " + instance.path + ": " + Mix_GetError());
        return false;
    }
    instance.channel = channel;
    return true;
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    auto it = instances_.find(id);
    if (it != instances_.end()) it->second.onFinish = std::move(callback);
}

bool AudioEngine::preload(const std::string& path) {
    if (opening_) {
        if (files_.fullPathForFilename(path).empty()) return false;
        preloads_.push_back(path);
        return true;
    }
    return open_ && chunkFor(path) != nullptr;
}

void AudioEngine::setVolume(int id, float volume) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    it->second.volume = volume;
    if (it->second.channel >= 0) Mix_Volume(it->second.channel, mixVolume(volume));
}

float AudioEngine::getVolume(int id) const {
    auto it = instances_.find(id);
    return it == instances_.end() ? 0.0f : it->second.volume;
}

void AudioEngine::pause(int id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    it->second.paused = true;
    if (it->second.channel >= 0) Mix_Pause(it->second.channel);
}

void AudioEngine::resume(int id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    it->second.paused = false;
    if (it->second.channel >= 0) Mix_Resume(it->second.channel);
}

void AudioEngine::stop(int id) {
    auto it = instances_.find(id);
    if (it == instances_.end()) return;
    int channel = it->second.channel;
    instances_.erase(it);
    if (channel < 0) return;  // not started yet
    // Disowned first: the halt's own finish report must not reach a callback.
    releaseChannel(channel);
    Mix_HaltChannel(channel);
}

bool AudioEngine::isPlaying(int id) const {
    return instances_.count(id) != 0;
}

void AudioEngine::stopAll() {
    if (!open_) {
        instances_.clear();
        return;
    }
    {
        std::lock_guard lock(shared_->mutex);
        std::fill(shared_->channelOwner.begin(), shared_->channelOwner.end(), 0);
    }
    instances_.clear();
    Mix_HaltChannel(-1);
}

void AudioEngine::pauseAll() {
    for (auto& [id, instance] : instances_) instance.paused = true;
    if (open_) Mix_Pause(-1);
}

void AudioEngine::resumeAll() {
    for (auto& [id, instance] : instances_) instance.paused = false;
    if (open_) Mix_Resume(-1);
}

}  // namespace eng
