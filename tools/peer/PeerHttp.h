#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "peer/PeerHttpScript.h"
#include "peer/PeerVoiceStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace peer {

class PeerServer;

// The peer's HTTP side. For now it lets a client outside the process drive the stream peer:
//   GET  /peer/health            "ok"
//   GET  /peer/received?offset=N&limit=M
//        what the stream received, a page of the record (offset 0, limit 100 when left out;
//        at most 1000 a page): {"total": frames ever received, "dropped": frames no longer
//        held, "offset": number of the first frame listed, "next": offset of the next page,
//        "frames": [{"seq", "session", "path", "requestId", "json", "metadata"}, ...]}
//   POST /peer/fault {"kind": "close", "code": 14, "message": "..."} | {"kind": "silent", "on": true}
//        | {"kind": "delay", "ms": 200} | {"kind": "garbage"} | {"kind": "push", "path": "...", "json": "..."}
//   GET  /peer/http-received     what the scripted HTTP side received: {"total", "records": [...]}
//   POST /voice/upload, GET /voice/file/<id>   the voice store (PeerVoiceStore)
// Every other GET or POST is answered from the "http" routes of the scenarios (static files,
// images, the log upload and the like), else a GET from their served folders (a hot update's
// manifest and files; 404 for an unknown path), and recorded: the decoded
// query, the multipart fields in order and the files.
class PeerHttp {
public:
    explicit PeerHttp(PeerServer& peer);
    ~PeerHttp();
    PeerHttp(const PeerHttp&) = delete;
    PeerHttp& operator=(const PeerHttp&) = delete;

    static constexpr std::size_t kDefaultPage = 100;
    static constexpr std::size_t kMaxPage = 1000;

    // Listens on address:port (0 picks a port) on a thread of its own; false when it cannot
    // bind. An IPv6 address may be given with or without brackets.
    bool start(const std::string& address, int port);
    void stop();
    int port() const { return port_; }
    // "http://host:port".
    std::string baseUrl() const;

    // Adds the "http" routes of a scenario; false (and `error` set) when they are malformed.
    bool addScenario(const Json& scenario, std::string* error = nullptr) { return script_.add(scenario, error); }
    PeerHttpScript& script() { return script_; }
    PeerVoiceStore& voiceStore() { return voiceStore_; }

private:
    void routes();
    void scripted(const httplib::Request& req, httplib::Response& res, PeerHttpRecord record);
    static bool readBody(const httplib::Request& req, const httplib::ContentReader& read, PeerHttpRecord& record);

    PeerHttpScript script_;
    PeerVoiceStore voiceStore_;
    std::string host_;

    PeerServer& peer_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::string withPorts(std::string body) const;
    int port_ = 0;
};

}  // namespace peer
