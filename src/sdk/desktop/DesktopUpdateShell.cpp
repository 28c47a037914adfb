/*
 * Brings the client's writable folder up to a remote manifest, driven by messages from the game. A
 * request fetches and compares the manifest, a second message starts the downloads into a staging
 * folder, and once every file has passed its check they are moved into place. `state_` marks the
 * step, and late results are dropped when it no longer fits. Long file work runs on one worker
 * thread, which posts its result back to the main thread. Callbacks hold a weak `alive_` token, so
 * they do nothing once the shell is gone. Progress and failures leave through report.
 */
#include "sdk/desktop/DesktopUpdateShell.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Global.h"
#include "core/net/NetHttp.h"
#include "core/util/ClientStateFiles.h"
#include "engine/core/Director.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/FileUtils.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Md5.h"
#include "record/Record.h"
#include "sdk/NativeBridge.h"
#include "sdk/desktop/DesktopNativeSide.h"
#include "sdk/vudara/VudaraService.h"

namespace {

constexpr const char* kTag = "DesktopShell";
using MSG = VudaraMsgConfig;

bool sameBase(const std::string& url) {
    // rfind from position 0 can match only at the very start, which makes this a plain prefix
    // test. It is case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// An entry that names the client's own state (settings, login key, log) or the staging folder.
const UpdateEntry* firstForbidden(const UpdateManifest& manifest) {
    for (const UpdateEntry& e : manifest.assets) {
        // A file installed below the staging folder would vanish when installFiles removes that
        // folder at its end.
        if (ClientStateFiles::isStateFile(e.src) || e.src.rfind(DesktopUpdateShell::kStageDir, 0) == 0) return &e;
    }
    return nullptr;
}

// The sum of the entries' sizes; nothing when it leaves the range a size can hold.
std::optional<std::int64_t> totalSize(const std::vector<UpdateEntry>& entries) {
    std::int64_t total = 0;
    for (const UpdateEntry& e : entries) {
        // Negative sizes are turned away here because fetch casts the size to an unsigned limit,
        // where -1 would become the largest number there is.
        if (e.size < 0 || __builtin_add_overflow(total, e.size, &total)) return std::nullopt;
    }
    return total;
}

}  // namespace

DesktopUpdateShell::DesktopUpdateShell(eng::Director& director) : director_(director) {}

DesktopUpdateShell::~DesktopUpdateShell() {
    // Destroying a std::thread that is still joinable ends the program. Waiting also keeps the
    // shell's members alive until the work has finished.
    if (worker_.joinable()) worker_.join();
}

void DesktopUpdateShell::attach(eng::Director& director) {
    auto* side = dynamic_cast<DesktopNativeSide*>(&director.getService<NativeBridge>().nativeSide());
    // With any other native side nothing is attached and update messages never reach the shell.
    if (!side) return;
    // The director is held by reference and the shell looked up anew for each message, so the
    // director must outlive the native side's use of this function.
    side->attachShell([&director](const std::string& name, const std::string& text) {
        director.getService<DesktopUpdateShell>().onMessage(name, text);
    });
}

// Messages under another name, undecodable text and records without a whole-number `msgType` are
// dropped without an answer.
void DesktopUpdateShell::onMessage(const std::string& name, const std::string& text) {
    if (name != VudaraService::PUSH_NAME) return;
    const std::optional<Json> message = NativeBridge::decodeRecord(text, "client message");
    if (!message) return;
    const auto type = message->find("msgType");
    if (type == message->end() || !type->is_number_integer()) return;
    switch (type->get<int>()) {
        case MSG::ID_DCEUPDATEGAME:
            beginCompare(*message);
            break;
        case MSG::ID_DCESTARTDOWNLOAD:
            beginDownload(*message);
            break;
        case MSG::ID_DCERESETGAMEUPDATE:
            reset();
            break;
        default:
            // The desktop shell installs no packages and caches no strings.
            break;
    }
}

// Joins the two texts as they are, so it relies on the writable path ending in a separator. An
// empty name gives the folder itself, which install passes on as its root.
std::string DesktopUpdateShell::writable(const std::string& relative) const {
    return director_.getService<eng::FileUtils>().getWritablePath() + relative;
}

// Runs on the worker thread, so it works from its arguments alone. A result without `remote` means
// the manifest was refused, and `why` says for what reason.
DesktopUpdateShell::Comparison DesktopUpdateShell::compare(const std::string& body,
                                                           const std::vector<std::string>& localPaths,
                                                           const std::set<std::string>& masked) {
    Comparison out;
    std::optional<UpdateManifest> remote = UpdateManifest::parse(body, UpdateManifest::Mode::Strict, &out.why);
    if (!remote) return out;
    if (const UpdateEntry* e = firstForbidden(*remote)) {
        out.why = "entry " + e->src + " would replace the client's own state";
        remote.reset();
        return out;
    }
    std::erase_if(remote->assets,
                  [&masked](const UpdateEntry& e) { return masked.count(UpdateManifest::component(e.src, 1)) != 0; });
    // The masked entries have left the list, so the index is rebuilt to match it before changedIn
    // gets the manifest.
    remote->reindex();
    UpdateManifest local;
    // The first file that opens and parses wins, so the order of the paths matters. If none does,
    // the comparison runs against an empty manifest.
    for (const std::string& path : localPaths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) continue;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (auto manifest = UpdateManifest::parse(text, UpdateManifest::Mode::Lenient)) {
            local = std::move(*manifest);
            break;
        }
    }
    out.changed = local.changedIn(*remote);
    out.remote = std::move(remote);
    return out;
}

// Runs `work` on the worker thread and the function it returns on the main thread. There is one
// worker, so a call made while earlier work runs blocks the main thread until that is done;
// assigning over a joinable thread would end the program.
void DesktopUpdateShell::offMain(std::function<std::function<void()>()> work) {
    if (worker_.joinable()) worker_.join();
    std::weak_ptr<bool> alive = alive_;
    worker_ = std::thread([work = std::move(work), alive, poster = director_.getPoster()] {
        std::function<void()> then = work();
        // The shell itself is touched on the main thread only, and only while it lives.
        poster.post([alive, then = std::move(then)] {
            if (!alive.expired()) then();
        });
    });
}

void DesktopUpdateShell::beginCompare(const Json& message) {
    // Drops what an earlier request still has under way before its fields are overwritten.
    reset();
    gameId_ = Record::text(message, "gameId");
    url_ = Record::text(message, "url");
    localFile_ = Record::text(message, "localFile");
    packageFile_ = Record::text(message, "packageFile");
    const std::string remoteName = Record::text(message, "dstFile");
    masked_.clear();
    if (const auto mask = message.find("maskPath"); mask != message.end() && mask->is_array()) {
        for (const Json& folder : *mask)
            if (folder.is_string()) masked_.insert(folder.get<std::string>());
    }
    // The local names are files directly in the writable folder; the remote one a plain name.
    const bool namesOk = UpdateManifest::isSafeSrc(localFile_) && !ClientStateFiles::isStateFile(localFile_) &&
                         localFile_.find('/') == std::string::npos &&
                         (packageFile_.empty() || UpdateManifest::isSafeSrc(packageFile_)) &&
                         UpdateManifest::isSafeSrc(remoteName);
    // These names come from a message and are later joined to the writable folder and the address,
    // so they are checked before the first use.
    if (!namesOk || !sameBase(url_)) {
        fail(MSG::UPDATESTATUS_COMPAREDFAILED, "update request with bad names or address");
        return;
    }
    state_ = State::Comparing;
    eng::HttpRequest get;
    // Address and name are joined without a separator, so `url_` has to bring its own closing
    // slash.
    get.url = url_ + NetHttp::urlEncode(remoteName, "/");
    printLog(kTag, "remote manifest %s", get.url.c_str());
    std::weak_ptr<bool> alive = alive_;
    const auto id =
        director_.getService<eng::HttpClient>().send(std::move(get), [this, alive](const eng::HttpResponse& r) {
            if (alive.expired()) return;
            inFlight_.clear();
            onRemoteManifest(r);
        });
    inFlight_.insert(id);
}

void DesktopUpdateShell::onRemoteManifest(const eng::HttpResponse& response) {
    // A reset may have come while the request was out; its answer then no longer counts.
    if (state_ != State::Comparing) return;
    if (!response.succeeded()) {
        fail(MSG::UPDATESTATUS_COMPAREDFAILED, "remote manifest not fetched: " + response.error);
        return;
    }
    std::vector<std::string> localPaths;
    // The local file goes ahead of the package's, so a manifest written by an earlier install is
    // preferred to the packaged one.
    for (const std::string& name : {localFile_, packageFile_})
        if (!name.empty()) localPaths.push_back(writable(name));
    // Reading two long lists takes longer than a frame: it runs off the main thread.
    offMain([this, body = response.body, localPaths, masked = masked_]() -> std::function<void()> {
        // Shared so that the returned function copies a pointer instead of both lists, and can
        // still move the result out when it runs.
        auto result = std::make_shared<Comparison>(compare(body, localPaths, masked));
        return [this, result] { onCompared(std::move(*result)); };
    });
}

void DesktopUpdateShell::onCompared(Comparison result) {
    if (state_ != State::Comparing) return;
    // The two failure statuses differ by two letters: COMPAREDFAILED is for a bad request or a
    // failed fetch, COMPAREFAILED for a manifest that arrived and was refused.
    if (!result.remote) {
        // One entry that would write outside the folder is reason enough to trust none.
        fail(MSG::UPDATESTATUS_COMPAREFAILED, "remote manifest refused: " + result.why);
        return;
    }
    const std::optional<std::int64_t> total = totalSize(result.changed);
    if (!total) {
        fail(MSG::UPDATESTATUS_COMPAREFAILED, "remote manifest refused: its sizes add up past any file's");
        return;
    }
    remote_ = std::move(*result.remote);
    changed_ = std::move(result.changed);
    total_ = *total;
    printLog(kTag, "%zu of %zu files to update", changed_.size(), remote_.assets.size());
    if (changed_.empty()) {
        state_ = State::Idle;
        report(MSG::UPDATESTATUS_ENTERGAME);
        return;
    }
    // Nothing is downloaded yet: beginDownload goes on from here when a start message with the
    // same game id comes.
    state_ = State::AwaitingStart;
    report(MSG::UPDATESTATUS_NEEDDOWNLOAD);
}

void DesktopUpdateShell::beginDownload(const Json& message) {
    // A repeated start message finds the state already moved on and is ignored, so the downloads
    // can't begin twice.
    if (state_ != State::AwaitingStart || Record::text(message, "gameId") != gameId_) return;
    // An install still running from an earlier request owns the staging folder until it ends.
    if (worker_.joinable()) worker_.join();
    const eng::FileUtils& files = director_.getService<eng::FileUtils>();
    // Clears what an interrupted attempt may have left, so that staging holds files of this run
    // only.
    files.removeDirectory(writable(kStageDir));
    if (!files.createDirectory(writable(kStageDir))) {
        fail(MSG::UPDATESTATUS_DFAILED, "no staging folder");
        return;
    }
    // Set before pump, whose loop runs only in this state.
    state_ = State::Downloading;
    next_ = 0;
    done_ = 0;
    report(MSG::UPDATESTATUS_DOWNLOAD, 0);
    pump();
}

// Keeps up to kMaxParallel requests running. If that were 2, three files would start as two
// requests, and the first to pass its check would let the third go.
void DesktopUpdateShell::pump() {
    while (state_ == State::Downloading && running_ < kMaxParallel && next_ < changed_.size()) fetch(changed_[next_++]);
}

void DesktopUpdateShell::fetch(const UpdateEntry& entry) {
    eng::HttpRequest get;
    get.url = url_ + NetHttp::urlEncode(entry.src, "/");
    get.downloadPath = staged(entry.src);
    // The entry says how long the file is: a longer body is stopped there, not written whole.
    get.maxBytes = static_cast<std::uint64_t>(entry.size);
    // Counted before the request is handed over, so pump's limit already includes it.
    ++running_;
    std::weak_ptr<bool> alive = alive_;
    // The id is known only when send returns, after the callback has been built, so the callback
    // reads it through this shared number. It takes its own copy of the entry because a later
    // comparison replaces `changed_`.
    auto id = std::make_shared<std::uint64_t>(0);
    *id = director_.getService<eng::HttpClient>().send(std::move(get),
                                                       [this, alive, entry, id](const eng::HttpResponse& r) {
                                                           if (alive.expired()) return;
                                                           inFlight_.erase(*id);
                                                           --running_;
                                                           onFile(entry, r);
                                                       });
    inFlight_.insert(*id);
}

void DesktopUpdateShell::onFile(const UpdateEntry& entry, const eng::HttpResponse& response) {
    // Answers that arrive after a failure or a reset end here.
    if (state_ != State::Downloading) return;
    if (!response.succeeded()) {
        // One bad file ends the whole update: fail cancels the other requests and removes the
        // staging folder.
        fail(MSG::UPDATESTATUS_DFAILED, "download of " + entry.src + " failed: " + response.error);
        return;
    }
    const std::string path = staged(entry.src);
    if (!verify(entry, path)) {
        director_.getService<eng::FileUtils>().removeFile(path);
        fail(MSG::UPDATESTATUS_DFAILED, "download of " + entry.src + " does not match its md5 and size");
        return;
    }
    // Grows by whole checked files, not by bytes as they arrive. Files of 100 and 300 bytes report
    // 100 and then 400 of 400 when they finish in that order.
    done_ += entry.size;
    report(MSG::UPDATESTATUS_DOWNLOAD, done_);
    if (next_ < changed_.size()) {
        pump();
        return;
    }
    // The last file to be started need not be the last to finish; only the answer that leaves
    // nothing running goes on to the install.
    if (running_ > 0) return;
    state_ = State::Installing;
    report(MSG::UPDATESTATUS_INSTALL, done_);
    std::weak_ptr<bool> alive = alive_;
    // A reset within this tick sets the state to Idle, and install then returns without moving
    // anything.
    director_.nextTick([this, alive] {
        if (!alive.expired()) install();
    });
}

bool DesktopUpdateShell::verify(const UpdateEntry& entry, const std::string& path) const {
    // The size is compared first because it is cheap, while the digest has to read the whole file.
    if (director_.getService<eng::FileUtils>().getFileSize(path) != entry.size) return false;
    const std::optional<std::string> digest = eng::Md5::fileHex(path);
    // Compared as text, so the manifest's md5 must use the same letter case as fileHex. A file
    // that can't be hashed fails the check.
    return digest && *digest == entry.md5;
}

void DesktopUpdateShell::install() {
    if (state_ != State::Installing) return;
    std::vector<std::pair<std::string, std::string>> moves;
    moves.reserve(changed_.size());
    for (const UpdateEntry& entry : changed_) moves.emplace_back(staged(entry.src), entry.src);
    // The worker gets copies of all it needs, so a new request may change the members while the
    // files are being moved.
    offMain([this, moves = std::move(moves), root = writable(""), manifestName = localFile_,
             manifestText = remote_.encode(), stageDir = writable(kStageDir)]() -> std::function<void()> {
        const std::string error = installFiles(moves, root, manifestName, manifestText, stageDir);
        return [this, error] { finishInstall(error); };
    });
}

// Returns the first symbolic link met on the path below `root`, or an empty text. For "a/b/c" it
// looks at "a", "a/b" and "a/b/c" in turn; `root` itself is not looked at.
std::string DesktopUpdateShell::linkOnTheWay(const std::string& root, const std::string& relative) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path at(root);
    for (const fs::path& part : fs::path(relative)) {
        at /= part;
        // status would follow a link and describe its target; symlink_status describes the link
        // itself.
        const fs::file_status status = fs::symlink_status(at, ec);
        if (fs::is_symlink(status)) return at.string();
        if (!fs::exists(status)) break;  // nothing deeper exists either
    }
    return {};
}

// Returns an empty text on success, otherwise the reason, which finishInstall turns into the
// reported status.
std::string DesktopUpdateShell::installFiles(const std::vector<std::pair<std::string, std::string>>& moves,
                                             const std::string& root, const std::string& manifestName,
                                             const std::string& manifestText, const std::string& stageDir) {
    namespace fs = std::filesystem;
    // A link planted in the writable folder would carry a write outside it, as the settings
    // store also refuses; every path is checked before the first file moves.
    for (const auto& [from, name] : moves) {
        if (const std::string link = linkOnTheWay(root, name); !link.empty())
            return "refused to follow the link " + link;
    }
    // An error partway leaves the files already moved in place. The old manifest still stands
    // then, so the next comparison can offer them again.
    for (const auto& [from, name] : moves) {
        const std::string to = root + name;
        std::error_code ec;
        fs::create_directories(fs::path(to).parent_path(), ec);
        // A rename within one file system: readers see the old file or the new one.
        if (!ec) fs::rename(from, to, ec);
        if (ec) return "cannot install " + to + ": " + ec.message();
    }
    // The manifest last: until it is written, the next start compares against the old one.
    const std::string manifestPath = root + manifestName;
    if (!linkOnTheWay(root, manifestName).empty() || !eng::AtomicFile::writeAll(manifestPath, manifestText))
        return "cannot write " + manifestPath;
    std::error_code ignored;
    // The update is complete by now, so a failed clean-up is no error; beginDownload clears the
    // folder before it is used again.
    fs::remove_all(stageDir, ignored);
    return {};
}

void DesktopUpdateShell::finishInstall(const std::string& error) {
    if (state_ != State::Installing) return;
    if (!error.empty()) {
        fail(MSG::UPDATESTATUS_INSTALLFAILED, error);
        return;
    }
    state_ = State::Idle;
    printLog(kTag, "installed %zu files", changed_.size());
    report(MSG::UPDATESTATUS_INSTALLSUC, done_);
}

// Failures of every step end here. Requests are cancelled before the staging folder goes, and the
// state is Idle before the status is sent, so a new request can follow at once.
void DesktopUpdateShell::fail(int status, const std::string& why) {
    printLog(kTag, "update failed: %s", why.c_str());
    cancelAll();
    director_.getService<eng::FileUtils>().removeDirectory(writable(kStageDir));
    state_ = State::Idle;
    report(status, done_);
}

void DesktopUpdateShell::cancelAll() {
    eng::HttpClient& client = director_.getService<eng::HttpClient>();
    for (std::uint64_t id : inFlight_) client.cancel(id);
    inFlight_.clear();
    // Cancelled requests are no longer counted, so the next download starts with its full share of
    // parallel requests.
    running_ = 0;
}

void DesktopUpdateShell::reset() {
    if (state_ == State::Idle) return;
    if (state_ == State::Installing) {
        // The installer finishes on its own (files and manifest stay consistent); its result
        // is no longer reported.
        state_ = State::Idle;
        return;
    }
    cancelAll();
    director_.getService<eng::FileUtils>().removeDirectory(writable(kStageDir));
    // A comparison still running on the worker is not stopped; its result finds this state in
    // onCompared and is dropped.
    state_ = State::Idle;
}

// Each status goes out in this one message form, with bytes done, bytes in total and the game id.
void DesktopUpdateShell::report(int status, std::int64_t curSize) {
    send({{"msgType", MSG::ID_DSEGAMEUPDATESTATUS},
          {"game", {{"status", status}, {"curSize", curSize}, {"size", total_}, {"gameId", gameId_}}}});
}

void DesktopUpdateShell::send(Json message) {
    std::weak_ptr<bool> alive = alive_;
    // The text is fixed now but delivered a tick later, so the receiver never runs in the middle
    // of a step here and finds the state already settled when it answers.
    director_.nextTick([alive, text = message.dump()] {
        if (alive.expired()) return;
        VudaraService::getInstance().onServiceCallback(text);
    });
}
