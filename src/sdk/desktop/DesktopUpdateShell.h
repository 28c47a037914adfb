#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Json.h"
#include "engine/services/HttpRequest.h"
#include "sdk/vudara/UpdateManifest.h"

namespace eng {
class Director;
struct HttpResponse;
}  // namespace eng

// The native shell's hot update on the desktop test channel. Asked to update, it fetches the
// remote manifest, compares it with the local one by md5 and size and reports what is to be
// downloaded; told to start, it downloads the changed files (at most four at once) into a
// staging folder, checks each against its entry, moves them into the writable folder (where
// the search paths find them first) and writes the local manifest only after every file is in
// place; reading the lists, the moves and the manifest write run on a worker thread that
// posts its result back. So an update cut off at any point leaves the previous files and manifest usable, and
// the next start fetches again what is missing. Nothing downloaded is ever run.
// Progress goes back as the shell's status messages, each on a later tick.
// One per director; main thread only.
class DesktopUpdateShell {
public:
    static constexpr int kMaxParallel = 4;
    // Inside the writable folder; emptied at every start of a download.
    static constexpr const char* kStageDir = ".update-stage/";

    explicit DesktopUpdateShell(eng::Director& director);
    ~DesktopUpdateShell();
    DesktopUpdateShell(const DesktopUpdateShell&) = delete;
    DesktopUpdateShell& operator=(const DesktopUpdateShell&) = delete;

    // Puts the director's shell behind its desktop native side (nothing on another side).
    static void attach(eng::Director& director);

    // A message the client sent through the shell's reflection call.
    void onMessage(const std::string& name, const std::string& text);

    bool isBusy() const { return state_ != State::Idle; }

private:
    enum class State { Idle, Comparing, AwaitingStart, Downloading, Installing };

    void beginCompare(const Json& message);
    struct Comparison {
        std::optional<UpdateManifest> remote;  // nothing: refused, for `why`
        std::vector<UpdateEntry> changed;
        std::string why;
    };
    void onRemoteManifest(const eng::HttpResponse& response);
    // Any thread: the remote list checked and stripped of ignored folders, against the first
    // readable local list.
    static Comparison compare(const std::string& body, const std::vector<std::string>& localPaths,
                              const std::set<std::string>& masked);
    void onCompared(Comparison result);
    // Runs `work` on the worker thread; the function it gives back runs on the main thread
    // while the shell lives.
    void offMain(std::function<std::function<void()>()> work);
    void beginDownload(const Json& message);
    void pump();
    void fetch(const UpdateEntry& entry);
    void onFile(const UpdateEntry& entry, const eng::HttpResponse& response);
    bool verify(const UpdateEntry& entry, const std::string& path) const;
    void install();
    void finishInstall(const std::string& error);
    // The moves (staged file, name under `root`) and the manifest write, off the main thread:
    // "" on success, else the reason.
    static std::string installFiles(const std::vector<std::pair<std::string, std::string>>& moves,
                                    const std::string& root, const std::string& manifestName,
                                    const std::string& manifestText, const std::string& stageDir);
    // The first link among the existing parts of `relative` under `root`, or "".
    static std::string linkOnTheWay(const std::string& root, const std::string& relative);
    void fail(int status, const std::string& why);
    void reset();

    std::string writable(const std::string& relative) const;
    std::string staged(const std::string& src) const { return writable(kStageDir + src); }
    void report(int status, std::int64_t curSize = 0);
    void send(Json message);
    void cancelAll();

    eng::Director& director_;
    State state_ = State::Idle;
    std::string gameId_;
    std::string url_;
    std::string localFile_;
    std::string packageFile_;
    std::set<std::string> masked_;
    UpdateManifest remote_;
    std::vector<UpdateEntry> changed_;
    std::size_t next_ = 0;
    int running_ = 0;
    std::int64_t total_ = 0;
    std::int64_t done_ = 0;
    std::set<std::uint64_t> inFlight_;
    // Installs on its own thread, so that renaming and syncing never hold up a frame.
    std::thread worker_;
    // Completions and ticks handed out check it, so nothing runs once the shell is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
