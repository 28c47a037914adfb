#pragma once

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
//   GET  /peer/received          what the stream received, as a JSON list
//   POST /peer/fault {"kind": "close", "code": 14, "message": "..."} | {"kind": "silent", "on": true}
//        | {"kind": "delay", "ms": 200} | {"kind": "garbage"} | {"kind": "push", "path": "...", "json": "..."}
class PeerHttp {
public:
    explicit PeerHttp(PeerServer& peer);
    ~PeerHttp();
    PeerHttp(const PeerHttp&) = delete;
    PeerHttp& operator=(const PeerHttp&) = delete;

    // Listens on address:port (0 picks a port) on a thread of its own; false when it cannot bind.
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
