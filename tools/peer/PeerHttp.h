#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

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
class PeerHttp {
public:
    explicit PeerHttp(PeerServer& peer);
    ~PeerHttp();
    PeerHttp(const PeerHttp&) = delete;
    PeerHttp& operator=(const PeerHttp&) = delete;

    static constexpr std::size_t kDefaultPage = 100;
    static constexpr std::size_t kMaxPage = 1000;

    // Listens on address:port (0 picks a port) on a thread of its own; false when it cannot
    // bind. An IPv6 address may come with or without brackets.
    bool start(const std::string& address, int port);
    void stop();
    int port() const { return port_; }

private:
    void routes();

    PeerServer& peer_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace peer
