#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace peer {

using Json = nlohmann::json;

// One scripted HTTP answer, from the "http" list of a scenario file:
//   {"method": "GET", "path": "/files/a.png", "status": 200, "body": "text",
//    "bodyFile": "path", "bodySize": 0, "contentType": "text/plain", "delayMs": 0,
//    "failFirst": 0, "failStatus": 500, "cutMidway": false, "requireFields": {"token": "..."}}
// `bodySize` answers that many bytes of a repeated pattern (for large files); the first
// `failFirst` requests get `failStatus`; `cutMidway` announces the whole body and closes the
// connection after half of it. A route with `requireFields` answers 403 {"code": 403} to a
// form that lacks one of those fields with that value (the log server checks its token).
// In a body, "{{streamPort}}" and "{{httpPort}}" stand for the ports the peer listens on, and
// "{http}" for its HTTP base address.
// A scenario's "pictures" object adds a GET route for each of its paths, answering the picture
// PeerPicturePainter paints from the entry: {"/pictures/a.png": {"width", "height", "colors"}}.
struct PeerHttpRoute {
    std::string method = "GET";
    std::string path;
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    int delayMs = 0;
    int failFirst = 0;
    int failStatus = 500;
    bool cutMidway = false;
    std::map<std::string, std::string> requireFields;
};

// What one HTTP request brought: the decoded query parameters, the multipart fields in the
// order sent, and the files (content kept up to a bound, size always).
struct PeerHttpRecord {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> params;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> fields;
    struct File {
        std::string field;
        std::string filename;
        std::size_t size = 0;
        std::string content;  // the first kMaxFileBytes bytes
    };
    std::vector<File> files;
    std::size_t bodySize = 0;
    int status = 0;
};

// A folder served as it stands, from the "folders" list of a scenario file:
//   {"path": "/hot/", "folder": "hot"}
// A GET below `path` answers the file of the same relative path in `folder` (a relative folder
// is taken from the scenario file's own folder), read at request time, so a test may change a
// file between two requests. Paths with "..", "." or empty components are not served.
struct PeerHttpFolder {
    std::string path;
    std::string folder;
};

// The scripted routes of the peer's HTTP side and the bounded record of what arrived. Every
// method may be called from any thread.
class PeerHttpScript {
public:
    static constexpr std::size_t kMaxRecords = 1000;
    static constexpr std::size_t kMaxFileBytes = 8u * 1024 * 1024;
    static constexpr std::size_t kMaxRecordBytes = 64u * 1024 * 1024;
    static constexpr std::size_t kMaxBodySize = 64u * 1024 * 1024;

    // Adds the "http" routes of a scenario (none is fine); false (and `error` set) when the
    // list does not have the shape above. A later route on the same method and path wins.
    // A relative folder is taken from `baseDir` (the working folder when empty).
    bool add(const Json& scenario, std::string* error = nullptr, const std::string& baseDir = {});
    bool loadFile(const std::string& path, std::string* error = nullptr);
    // The answer for a request, counting it against the route's failures; nothing when no
    // route has that method and path.
    std::optional<PeerHttpRoute> answer(const std::string& method, const std::string& path);
    // The file of a served folder for that path; nothing when no folder holds it.
    std::optional<PeerHttpRoute> folderFile(const std::string& path) const;

    void record(PeerHttpRecord record);
    std::vector<PeerHttpRecord> received() const;
    std::uint64_t total() const;
    void clearReceived();
    static Json toJson(const PeerHttpRecord& record);

private:
    static std::size_t footprint(const PeerHttpRecord& record);

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, PeerHttpRoute> routes_;
    std::map<std::pair<std::string, std::string>, int> hits_;
    std::vector<PeerHttpFolder> folders_;
    std::deque<PeerHttpRecord> records_;
    std::size_t bytes_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace peer
