#include "engine/services/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <thread>
#include <utility>

namespace eng {

// The worker captures this device: an opening still under way is waited for. The open counts of
// SDL's mixer and audio subsystem make closing this one leave another director's open.
AudioDevice::~AudioDevice() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return state_ != State::Opening; });
    if (state_ != State::Open) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::whenReady(MainThreadPost post, Ready ready) {
    std::unique_lock lock(mutex_);
    if (state_ == State::Open || state_ == State::Failed) {
        const bool ok = state_ == State::Open;
        const Note note = std::exchange(unlogged_, {});
        lock.unlock();
        log(note);
        ready(ok);
        return;
    }
    post_ = std::move(post);
    ready_ = std::move(ready);
    if (state_ == State::Opening) return;
    state_ = State::Opening;
    std::thread([this] {
        Note note;
        const bool ok = open(note);
        opened(ok, std::move(note));
    }).detach();
}

void AudioDevice::forgetWaiting() {
    std::lock_guard lock(mutex_);
    post_ = nullptr;
    ready_ = nullptr;
}

// Runs on the worker.
void AudioDevice::opened(bool ok, Note note) {
    MainThreadPost post;
    Ready ready;
    {
        std::lock_guard lock(mutex_);
        state_ = ok ? State::Open : State::Failed;
        post = std::exchange(post_, nullptr);
        ready = std::exchange(ready_, nullptr);
        if (!post || !ready) unlogged_ = std::move(note);
        // Under the lock: the process's exit may be waiting to destroy this device.
        done_.notify_all();
    }
    if (post && ready) {
        post([ready = std::move(ready), note = std::move(note), ok] {
            log(note);
            ready(ok);
        });
    }
}

void AudioDevice::log(const Note& note) {
    if (note.line.empty()) return;
    if (note.error) {
        logError(note.line);
    } else {
        logInfo(note.line);
    }
}

// Runs on the worker. Without a sound device SDL's dummy driver plays silently in real time
// with the same callbacks.
bool AudioDevice::open(Note& note) {
    auto tryOpen = [] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (!tryOpen()) {
        note = {std::string("audio: no sound device (") + SDL_GetError() + "), using the silent driver", false};
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (!tryOpen()) {
            note = {std::string("audio: cannot open any audio driver: ") + SDL_GetError(), true};
            return false;
        }
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    return true;
}

}  // namespace eng
