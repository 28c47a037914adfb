#pragma once

#include "engine/services/MainThreadPost.h"
#include "engine/services/SoundDecodeWorker.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace eng {

class AudioDevice;
class Director;
class FileUtils;

// Sound playback on SDL2_mixer. Every sound is an instance on its own mixer channel, so any
// number of tracks (two looping ones among them) play at once. Without a sound device SDL's
// dummy driver is used, which plays silently in real time with the same callbacks; when not
// even that opens, play2d gives -1. Sound paths are resolved through `files`. Main thread
// only; the finish callbacks are posted to the main thread.
//
// The device opens on a worker (see AudioDevice) and is ready from a later frame on. Sounds
// asked before then get their id at once and start, in the order asked, when it is ready, with
// the volume, pause and finish callback given meanwhile; one whose file turns out not to load
// then, or every one when no device opens, ends silently without a finish report.
//
// A long file (a piece of music) is read into the mixer's format on a worker, which takes
// milliseconds: its sound gets its id at once and starts when the file is read, in the same way.
class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    // Called with the instance id and the path when the instance has played to its end; not
    // when it was stopped.
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    // Plays on `device`, which must outlive it.
    AudioEngine(AudioDevice& device, MainThreadPost post, const FileUtils& files);
    // The director's service: plays on its device, posts to its queue, resolves through its
    // FileUtils (all of them made before it).
    explicit AudioEngine(Director& director);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // False when no device opened, or another engine owns it; true while it still opens.
    bool isAvailable() const { return open_ || opening_; }
    // True once the device is open and sounds start as they are asked.
    bool isReady() const { return open_; }

    // Volume from 0 to 1. The instance id, or -1 when the sound cannot be played.
    int play2d(const std::string& path, bool loop = false, float volume = 1.0f);
    void setFinishCallback(int id, FinishCallback callback);
    // Loads the sound so that playing it later starts at once. False when it cannot load.
    bool preload(const std::string& path);
    // Forgets the loaded sound of a file that will not be played again (a one-off voice
    // message), so that such files do not pile up in memory, and a file rewritten under the
    // same name is read afresh. False, and nothing forgotten, while an instance plays it.
    bool uncache(const std::string& path);

    void setVolume(int id, float volume);
    float getVolume(int id) const;
    void pause(int id);
    void resume(int id);
    void stop(int id);
    bool isPlaying(int id) const;  // started and not yet ended or stopped (paused counts)

    void stopAll();
    void pauseAll();
    void resumeAll();

private:
    struct Instance {
        int channel = -1;
        std::string path;
        float volume = 1.0f;
        FinishCallback onFinish;
        bool loop = false;
        bool paused = false;  // asked while the device was opening
    };
    struct Shared;

    static void onChannelFinished(int channel);
    void deviceReady(bool open);
    void startWaiting(const std::vector<int>& ids);
    // Starts the instance now, or once its long file is read; false when it cannot play.
    bool begin(int id, Instance& instance);
    // True when the file is long and is being read on the worker (asked now, or before).
    bool readAhead(const std::string& fullPath);
    void readDone(const std::string& fullPath, ChunkPtr chunk, const std::string& error);
    bool startChannel(int id, Instance& instance);
    Mix_Chunk* chunkFor(const std::string& path);
    int freeChannel();
    void releaseChannel(int channel);
    void finished(int id);

    AudioDevice& device_;
    const FileUtils& files_;
    bool open_ = false;
    bool opening_ = false;
    std::vector<int> waiting_;           // ids asked while the device was opening, in order
    std::vector<std::string> preloads_;  // likewise for preload
    int lastId_ = 0;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    // Long files being read, by full path, with the instances waiting for them in order.
    std::unordered_map<std::string, std::vector<int>> reading_;
    std::unique_ptr<SoundDecodeWorker> decoder_;
    std::unordered_map<int, Instance> instances_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace eng
