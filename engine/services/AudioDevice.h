#pragma once

#include "engine/services/MainThreadPost.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace eng {

// A director's sound device under SDL2_mixer. Opening it can take a tenth of a second with no
// sound card (a sound server looked for, the card probed, the silent driver started in its
// place), so it opens on a worker, when an engine first asks, while the program goes on
// starting. It stays open as long as its director and closes with it (after the director's
// engine, which is made after it). SDL counts the openings of its one mixer, so directors that
// live side by side (tests) each open and close their own. Main thread only, but for the worker.
class AudioDevice {
public:
    // Called on the main thread with true when the device is open, false when none opens.
    using Ready = std::function<void(bool open)>;

    AudioDevice() = default;
    // Waits for an opening still under way, then closes the device if it opened.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts the opening if nobody has yet. When the outcome is already known, `ready` runs at
    // once; otherwise it is posted through `post` when the worker is done. A later call replaces
    // the waiting one (one engine owns the device at a time).
    void whenReady(MainThreadPost post, Ready ready);
    // Forgets the waiting callback: its engine is going away.
    void forgetWaiting();

private:
    enum class State { Closed, Opening, Open, Failed };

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
