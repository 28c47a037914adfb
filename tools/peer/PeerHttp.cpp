#include "peer/PeerHttp.h"

#include <httplib.h>

#include "peer/PeerServer.h"

namespace peer {
namespace {

// Applies one fault command; false when the command is not understood.
bool applyFault(PeerServer& peer, const Json& cmd) {
    const std::string kind = cmd.value("kind", "");
    if (kind == "close") {
        peer.closeStreams(static_cast<grpc::StatusCode>(cmd.value("code", 0)), cmd.value("message", ""));
    } else if (kind == "silent") {
        peer.setSilent(cmd.value("on", true));
    } else if (kind == "delay") {
        peer.setDelayMs(cmd.value("ms", 0));
    } else if (kind == "garbage") {
        peer.sendGarbage();
    } else if (kind == "push") {
        peer.push(cmd.value("path", ""), cmd.value("json", ""), cmd.value("status", 0));
    } else {
        return false;
    }
    return true;
}

}  // namespace

PeerHttp::PeerHttp(PeerServer& peer) : peer_(peer), http_(std::make_unique<httplib::Server>()) {
    routes();
}

PeerHttp::~PeerHttp() {
    stop();
}

void PeerHttp::routes() {
    http_->Get("/peer/health",
               [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    http_->Get("/peer/received", [this](const httplib::Request&, httplib::Response& res) {
        Json list = Json::array();
        for (const PeerRecord& r : peer_.received()) {
            list.push_back({{"session", r.session},
                            {"path", r.path},
                            {"requestId", r.requestId},
                            {"json", r.json},
                            {"metadata", r.metadata}});
        }
        res.set_content(list.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
    });
    http_->Post("/peer/fault", [this](const httplib::Request& req, httplib::Response& res) {
        const Json cmd = Json::parse(req.body, nullptr, false);
        const bool ok = cmd.is_object() && applyFault(peer_, cmd);
        res.status = ok ? 200 : 400;
        res.set_content(ok ? "ok" : "bad fault command", "text/plain");
    });
}

bool PeerHttp::start(const std::string& address, int port) {
    port_ = port == 0 ? http_->bind_to_any_port(address) : (http_->bind_to_port(address, port) ? port : -1);
    if (port_ <= 0) {
        port_ = 0;
        return false;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    return true;
}

void PeerHttp::stop() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
}

}  // namespace peer
