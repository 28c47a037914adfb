#pragma once

#include "engine/services/MainThreadPost.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace eng {

// The process's one sound device under SDL2_mixer. Opening it can take a tenth of a second
// with no sound card (a sound server looked for, the card probed, the silent driver started in
// its place), so it opens on a worker while the program goes on starting. Once open it stays
// open until the process ends: closing even the silent driver waits for its mixing thread, and
// a later engine of the same process uses the device again at once.
class AudioDevice {
public:
    // Called on the main thread with true when the device is open, false when none opens.
    using Ready = std::function<void(bool open)>;

    static AudioDevice& instance();

    // Starts the opening if nobody has yet. When the outcome is already known, `ready` runs at
    // once; otherwise it is posted through `post` when the worker is done. A later call replaces
    // the waiting one (one engine owns the device at a time).
    void whenReady(MainThreadPost post, Ready ready);
    // Forgets the waiting callback: its engine is going away.
    void forgetWaiting();

private:
    enum class State { Closed, Opening, Open, Failed };

    AudioDevice() = default;
    ~AudioDevice();
    // What the opening has to tell; logged on the main thread, since the log's output may be
    // the program's own and is not for other threads.
    struct Note {
        std::string line;
        bool error = false;
    };
    static bool open(Note& note);
    void opened(bool ok, Note note);
    static void log(const Note& note);

    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Closed;
    MainThreadPost post_;
    Ready ready_;
    Note unlogged_;  // the worker's note when no engine waited for it
};

}  // namespace eng
