#include "peer/PeerHttp.h"

#include <httplib.h>

#include <charconv>
#include <climits>
#include <optional>
#include <stdexcept>

#include "peer/PeerAddress.h"
#include "peer/PeerInput.h"
#include "peer/PeerServer.h"

namespace peer {
namespace {

// Applies one fault command; false when the command is not understood.
bool applyFault(PeerServer& peer, const Json& cmd) {
    const std::string kind = cmd.value("kind", "");
    if (kind == "close") {
        const int code = PeerInput::intField(cmd, "code", 0, grpc::StatusCode::OK, grpc::StatusCode::UNAUTHENTICATED);
        peer.closeStreams(static_cast<grpc::StatusCode>(code), cmd.value("message", ""));
    } else if (kind == "silent") {
        peer.setSilent(cmd.value("on", true));
    } else if (kind == "delay") {
        peer.setDelayMs(PeerInput::intField(cmd, "ms", 0, 0, PeerInput::kMaxDelayMs));
    } else if (kind == "garbage") {
        peer.sendGarbage();
    } else if (kind == "push") {
        peer.push(cmd.value("path", ""), cmd.value("json", ""),
                  PeerInput::intField(cmd, "status", 0, INT_MIN, INT_MAX));
    } else {
        return false;
    }
    return true;
}

// A query parameter that must be a whole number from 0 on; `fallback` when it is left out,
// nothing when it is something else.
std::optional<std::uint64_t> countParam(const httplib::Request& req, const char* key, std::uint64_t fallback) {
    if (!req.has_param(key)) return fallback;
    const std::string text = req.get_param_value(key);
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Json pageJson(const PeerRecordPage& page) {
    Json frames = Json::array();
    std::uint64_t seq = page.offset;
    for (const PeerRecord& r : page.records) {
        frames.push_back({{"seq", seq++},
                          {"session", r.session},
                          {"path", r.path},
                          {"requestId", r.requestId},
                          {"json", r.json},
                          {"metadata", r.metadata}});
    }
    return {{"total", page.total},
            {"dropped", page.dropped},
            {"offset", page.offset},
            {"next", seq},
            {"frames", std::move(frames)}};
}

void answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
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
    http_->Get("/peer/received", [this](const httplib::Request& req, httplib::Response& res) {
        const auto offset = countParam(req, "offset", 0);
        const auto limit = countParam(req, "limit", kDefaultPage);
        if (!offset || !limit || *limit > kMaxPage) {
            answer(res, 400, "offset and limit must be whole numbers, limit at most " + std::to_string(kMaxPage));
            return;
        }
        const Json page = pageJson(peer_.receivedPage(*offset, static_cast<std::size_t>(*limit)));
        res.set_content(page.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
    });
    http_->Post("/peer/fault", [this](const httplib::Request& req, httplib::Response& res) {
        std::string why;
        const std::optional<Json> cmd = PeerInput::parseJson(req.body, &why);
        if (!cmd || !cmd->is_object()) {
            answer(res, 400, "bad fault command: " + (cmd ? std::string("not an object") : why));
            return;
        }
        try {
            if (!applyFault(peer_, *cmd)) {
                answer(res, 400, "bad fault command: unknown kind");
                return;
            }
        } catch (const std::exception& e) {
            // A field of the wrong type or out of range.
            answer(res, 400, std::string("bad fault command: ") + e.what());
            return;
        }
        answer(res, 200, "ok");
    });
}

bool PeerHttp::start(const std::string& address, int port) {
    const std::string host = PeerAddress::host(address);
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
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
