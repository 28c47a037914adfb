/*
 * Turns scenario JSON into routes and folders, looks up answers in them and keeps a bounded log of
 * requests. Adding a scenario parses all of it into local lists before taking the lock, so a
 * malformed entry leaves the earlier routes as they were. Routes match on exact method and path
 * and count their hits, while folders match on a path prefix and go to disk. One mutex guards
 * routes, hit counts, folders and log; painting and file reading happen outside it, so slow work
 * does not hold up other requests.
 */
#include "peer/PeerHttpScript.h"

#include <climits>
#include <map>
#include <mutex>
#include <stdexcept>

#include "peer/PeerInput.h"
#include "peer/PeerPicturePainter.h"

namespace peer {
namespace {

constexpr int kMaxBodyInt = INT_MAX;

// The letters a to z over and over: a size of 28 gives the alphabet followed by "ab", so a client
// can check any byte from its offset alone.
std::string patternOf(std::size_t size) {
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>('a' + i % 26);
    return out;
}

// Throws on a missing path, a number out of range or a field of the wrong JSON type; add turns the
// exception into its error text. The body sources are applied in order, so bodyFile replaces body
// and a positive bodySize replaces both.
PeerHttpRoute routeOf(const Json& j) {
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string())
        throw std::invalid_argument("an http route needs a path");
    PeerHttpRoute r;
    r.path = j["path"].get<std::string>();
    r.method = j.value("method", "GET");
    r.status = PeerInput::intField(j, "status", 200, 100, 599);
    r.body = j.value("body", "");
    if (j.contains("bodyFile")) {
        std::string why;
        if (!PeerInput::readRegularFile(j["bodyFile"].get<std::string>(), r.body, &why))
            throw std::invalid_argument(why);
    }
    const int size = PeerInput::intField(j, "bodySize", 0, 0, kMaxBodyInt);
    // A larger size is cut down, not refused: 100000000 gives a body of 67108864 bytes.
    if (size > 0) r.body = patternOf(std::min<std::size_t>(size, PeerHttpScript::kMaxBodySize));
    r.contentType = j.value("contentType", r.contentType);
    r.delayMs = PeerInput::intField(j, "delayMs", 0, 0, PeerInput::kMaxDelayMs);
    r.failFirst = PeerInput::intField(j, "failFirst", 0, 0, INT_MAX);
    r.failStatus = PeerInput::intField(j, "failStatus", 500, 100, 599);
    r.cutMidway = j.value("cutMidway", false);
    if (j.contains("requireFields")) r.requireFields = j["requireFields"].get<std::map<std::string, std::string>>();
    return r;
}

PeerHttpFolder folderOf(const Json& j, const std::string& baseDir) {
    if (!j.is_object() || !j.contains("path") || !j["path"].is_string() || !j.contains("folder") ||
        !j["folder"].is_string())
        throw std::invalid_argument("a served folder needs a path and a folder");
    PeerHttpFolder f{j["path"].get<std::string>(), j["folder"].get<std::string>()};
    // The closing slash makes a prefix match end at a component: "/hot/" takes "/hot/a" but not
    // "/hotfix/a".
    if (f.path.empty() || f.path.front() != '/' || f.path.back() != '/')
        throw std::invalid_argument("a served folder's path starts and ends with /");
    if (!f.folder.empty() && f.folder.front() != '/' && !baseDir.empty()) f.folder = baseDir + "/" + f.folder;
    return f;
}

// Only plain relative paths below the folder: no empty, "." or ".." component, no backslash.
bool isPlainRelative(const std::string& rest) {
    // A NUL has to be refused here because the file is opened through c_str(), which would end the
    // name at it.
    if (rest.empty() || rest.find('\\') != std::string::npos || rest.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is seen: for "a/" the second round starts at
    // 2, the size, finds an empty part and refuses the path.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        const std::string part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The picture an entry paints, painted once a process: each test's peer loads the same world.
std::string paintedOnce(const Json& spec) {
    static std::mutex mutex;
    static std::map<std::string, std::string> painted;
    // The dumped text has its object keys sorted, so entries that differ only in key order share
    // one picture.
    const std::string key = spec.dump();
    {
        std::lock_guard lock(mutex);
        if (const auto it = painted.find(key); it != painted.end()) return it->second;
    }
    // Painted without the lock, so two threads may paint the same entry at once; emplace then
    // keeps the first result and both return that one.
    std::string png = PeerPicturePainter::paintPng(spec);
    std::lock_guard lock(mutex);
    return painted.emplace(key, std::move(png)).first->second;
}

// A painted picture, answered as a file of its own.
PeerHttpRoute pictureOf(const std::string& path, const Json& spec) {
    if (path.empty() || path[0] != '/') throw std::invalid_argument("a picture path starts with /");
    PeerHttpRoute r;
    r.path = path;
    r.body = paintedOnce(spec);
    r.contentType = "image/png";
    return r;
}

}  // namespace

// A scenario that is not an object, or has none of the three lists, counts as success and changes
// nothing.
bool PeerHttpScript::add(const Json& scenario, std::string* error, const std::string& baseDir) {
    try {
        if (!scenario.is_object()) return true;
        std::vector<PeerHttpFolder> folders;
        if (scenario.contains("folders")) {
            if (!scenario["folders"].is_array()) throw std::invalid_argument("folders must be a list");
            for (const Json& f : scenario["folders"]) folders.push_back(folderOf(f, baseDir));
        }
        if (scenario.contains("http") && !scenario["http"].is_array())
            throw std::invalid_argument("http must be a list");
        std::vector<PeerHttpRoute> routes;
        if (scenario.contains("http"))
            for (const Json& r : scenario["http"]) routes.push_back(routeOf(r));
        if (scenario.contains("pictures")) {
            if (!scenario["pictures"].is_object()) throw std::invalid_argument("pictures must be an object");
            // Pictures come after the "http" routes in the list, so a picture replaces a GET route
            // of the same path in the same scenario.
            for (const auto& [path, spec] : scenario["pictures"].items()) routes.push_back(pictureOf(path, spec));
        }
        if (routes.empty() && folders.empty()) return true;
        std::lock_guard lock(mutex_);
        folders_.insert(folders_.end(), folders.begin(), folders.end());
        for (PeerHttpRoute& r : routes) {
            auto key = std::make_pair(r.method, r.path);
            // A replaced route starts its count again; with the old count its failFirst failures
            // could already be used up.
            hits_.erase(key);
            routes_[key] = std::move(r);
        }
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return false;
}

bool PeerHttpScript::loadFile(const std::string& path, std::string* error) {
    std::optional<Json> scenario = PeerInput::readJsonFile(path, error);
    const std::size_t slash = path.rfind('/');
    // The file's own folder becomes the base for relative folders: "scenes/a.json" gives "scenes",
    // a bare "a.json" gives ".".
    return scenario && add(*scenario, error, slash == std::string::npos ? std::string(".") : path.substr(0, slash));
}

std::optional<PeerHttpRoute> PeerHttpScript::answer(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex_);
    auto key = std::make_pair(method, path);
    auto it = routes_.find(key);
    if (it == routes_.end()) return std::nullopt;
    // Works on a copy, so a scripted failure does not overwrite the stored route and the caller
    // can use the answer after the lock is released.
    PeerHttpRoute r = it->second;
    // The count is compared before it goes up: with failFirst 2 the requests that see 0 and 1 fail
    // and the third gets the real answer. The failure keeps the route's delay and content type,
    // but is sent whole.
    if (hits_[key]++ < r.failFirst) {
        r.status = r.failStatus;
        r.body = "scripted failure";
        r.cutMidway = false;
    }
    return r;
}

std::optional<PeerHttpRoute> PeerHttpScript::folderFile(const std::string& path) const {
    std::vector<PeerHttpFolder> folders;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the lock is not held while files are read.
        folders = folders_;
    }
    // The folder added last wins, as a later route does.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        if (path.rfind(it->path, 0) != 0) continue;
        const std::string rest = path.substr(it->path.size());
        // A path that is not plain ends the search at once, whereas a file that cannot be read
        // lets an earlier folder with a matching prefix try.
        if (!isPlainRelative(rest)) return std::nullopt;
        PeerHttpRoute r;
        r.path = path;
        if (!PeerInput::readRegularFile(it->folder + "/" + rest, r.body)) continue;
        r.contentType = rest.size() > 5 && rest.compare(rest.size() - 5, 5, ".json") == 0 ? "application/json"
                                                                                          : "application/octet-stream";
        return r;
    }
    return std::nullopt;
}

// An estimate with a flat 256 bytes for the fixed part. It has to give the same number when a
// record enters and when it leaves, or bytes_ would drift, so stored records must not be changed.
std::size_t PeerHttpScript::footprint(const PeerHttpRecord& record) {
    std::size_t n = 256 + record.path.size() + record.contentType.size();
    for (const auto& [k, v] : record.params) n += k.size() + v.size();
    for (const auto& [k, v] : record.fields) n += k.size() + v.size();
    for (const auto& f : record.files) n += f.field.size() + f.filename.size() + f.content.size();
    return n;
}

void PeerHttpScript::record(PeerHttpRecord record) {
    // Trimmed before the footprint is taken, so only kept bytes count; File::size still tells the
    // full length. Nine files of 8 MiB make 72 MiB, over the 64 MiB limit, and such a record stays
    // only while it is the newest.
    for (auto& f : record.files)
        if (f.content.size() > kMaxFileBytes) f.content.resize(kMaxFileBytes);
    std::lock_guard lock(mutex_);
    ++total_;
    bytes_ += footprint(record);
    records_.push_back(std::move(record));
    // The newest record always stays, so the bound is the byte limit or one record.
    while (records_.size() > 1 && (records_.size() > kMaxRecords || bytes_ > kMaxRecordBytes)) {
        bytes_ -= footprint(records_.front());
        records_.pop_front();
    }
}

std::vector<PeerHttpRecord> PeerHttpScript::received() const {
    std::lock_guard lock(mutex_);
    return {records_.begin(), records_.end()};
}

std::uint64_t PeerHttpScript::total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

void PeerHttpScript::clearReceived() {
    // The total and the routes' hit counts go on as before; only the held records and their byte
    // count are reset, and those two must go together.
    std::lock_guard lock(mutex_);
    records_.clear();
    bytes_ = 0;
}

Json PeerHttpScript::toJson(const PeerHttpRecord& r) {
    // Pairs are written as two-element lists, not as an object, which keeps their order and any
    // repeated names.
    auto pairs = [](const std::vector<std::pair<std::string, std::string>>& list) {
        Json out = Json::array();
        for (const auto& [k, v] : list) out.push_back(Json::array({k, v}));
        return out;
    };
    Json files = Json::array();
    // Only the size of a file is reported; its kept content is left to callers of received().
    for (const auto& f : r.files) files.push_back({{"field", f.field}, {"filename", f.filename}, {"size", f.size}});
    return {{"method", r.method},        {"path", r.path}, {"params", pairs(r.params)}, {"contentType", r.contentType},
            {"fields", pairs(r.fields)}, {"files", files}, {"bodySize", r.bodySize},    {"status", r.status}};
}

}  // namespace peer
