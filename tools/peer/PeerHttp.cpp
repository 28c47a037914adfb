#include "peer/PeerHttp.h"

#include <httplib.h>

#include <charconv>
#include <climits>
#include <optional>
#include <stdexcept>
#include <thread>

#include "peer/PeerAddress.h"
#include "peer/PeerForm.h"
#include "peer/PeerHttpBase.h"
#include "peer/PeerInput.h"
#include "peer/PeerServer.h"

namespace peer {
namespace {

constexpr const char* kScripted = "(?!/peer/).*";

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

bool hasFields(const PeerHttpRecord& record, const std::map<std::string, std::string>& wanted) {
    for (const auto& [name, value] : wanted) {
        bool found = false;
        for (const auto& [n, v] : record.fields) found = found || (n == name && v == value);
        if (!found) return false;
    }
    return true;
}

void answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain");
}

}  // namespace

PeerHttp::PeerHttp(PeerServer& peer) : peer_(peer), http_(std::make_unique<httplib::Server>()) {
    // One answer per connection: a client's idle connection would otherwise hold stop() for
    // the keep-alive time.
    http_->set_keep_alive_max_count(1);
    // Without SO_REUSEPORT, which the library sets by default: a port another server listens on
    // is refused, instead of shared with it so that each takes some of the other's clients.
    http_->set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof yes);
    });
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
    http_->Get("/peer/http-received", [this](const httplib::Request&, httplib::Response& res) {
        Json records = Json::array();
        for (const PeerHttpRecord& r : script_.received()) records.push_back(PeerHttpScript::toJson(r));
        const Json page{{"total", script_.total()}, {"records", std::move(records)}};
        res.set_content(page.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
    });
    // The voice store's routes come before the scripted ones, which would take any path.
    voiceStore_.mount(*http_);
    // Everything outside /peer/ is scripted. The POST route reads its body itself, and such
    // routes are tried before the plain ones, so it must leave the peer's own paths alone.
    http_->Get(kScripted, [this](const httplib::Request& req, httplib::Response& res) { scripted(req, res, {}); });
    http_->Post(kScripted,
                [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                    PeerHttpRecord record;
                    if (!readBody(req, read, record)) {
                        answer(res, 400, "malformed or too large body");
                        record.status = 400;
                        record.method = req.method;
                        record.path = req.path;
                        script_.record(std::move(record));
                        return;
                    }
                    scripted(req, res, std::move(record));
                });
}

bool PeerHttp::readBody(const httplib::Request& req, const httplib::ContentReader& read, PeerHttpRecord& record) {
    // Bounded: a client cannot grow the peer past kMaxBodySize a request.
    auto fits = [&record](std::size_t more) {
        record.bodySize += more;
        return record.bodySize <= PeerHttpScript::kMaxBodySize;
    };
    if (!req.is_multipart_form_data()) {
        return read([&](const char*, std::size_t size) { return fits(size); });
    }
    // Parts in the order sent: a field, or a file with its name as the client gave it.
    bool isFile = false;
    return read(
        [&](const httplib::MultipartFormData& part) {
            isFile = !part.filename.empty();
            if (isFile) {
                record.files.push_back({part.name, part.filename, 0, {}});
            } else {
                record.fields.emplace_back(part.name, std::string());
            }
            return true;
        },
        [&](const char* data, std::size_t size) {
            if (!fits(size)) return false;
            if (isFile) {
                auto& file = record.files.back();
                file.size += size;
                const std::size_t room =
                    PeerHttpScript::kMaxFileBytes - std::min(PeerHttpScript::kMaxFileBytes, file.content.size());
                file.content.append(data, std::min(room, size));
            } else {
                record.fields.back().second.append(data, size);
            }
            return true;
        });
}

void PeerHttp::scripted(const httplib::Request& req, httplib::Response& res, PeerHttpRecord record) {
    record.method = req.method;
    record.path = req.path;
    const std::size_t q = req.target.find('?');
    if (q != std::string::npos) record.params = PeerForm::parseQuery(std::string_view(req.target).substr(q + 1));
    record.contentType = req.get_header_value("Content-Type");
    std::optional<PeerHttpRoute> route = script_.answer(req.method, req.path);
    if (!route && req.method == "GET") route = script_.folderFile(req.path);
    if (route && !hasFields(record, route->requireFields)) {
        route->status = 403;
        route->body = R"({"code":403})";
        route->contentType = "application/json";
        route->cutMidway = false;
    }
    record.status = route ? route->status : 404;
    // Recorded on arrival, before any scripted delay, so a test sees what is in flight.
    script_.record(std::move(record));
    if (!route) {
        answer(res, 404, "no such path");
        return;
    }
    if (route->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(route->delayMs));
    res.status = route->status;
    // Pictures are sent as painted: a mark's bytes inside one are no mark.
    if (route->contentType.rfind("image/", 0) != 0)
        route->body = withHttpBase(withPorts(std::move(route->body)), baseUrl());
    if (!route->cutMidway) {
        res.set_content(route->body, route->contentType);
        return;
    }
    // Announces the whole body, sends half of it and drops the connection.
    auto text = std::make_shared<std::string>(route->body);
    res.set_content_provider(text->size(), route->contentType,
                             [text](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;
                                 sink.write(text->data(), text->size() / 2);
                                 return true;
                             });
}

// A scripted body names the peer's own ports by placeholder, so the version reply points the
// client at this peer's stream and downloads whichever ports it listens on.
std::string PeerHttp::withPorts(std::string body) const {
    const std::pair<std::string, int> ports[] = {{"{{streamPort}}", peer_.port()}, {"{{httpPort}}", port_}};
    for (const auto& [mark, port] : ports) {
        for (std::size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at)) {
            body.replace(at, mark.size(), std::to_string(port));
        }
    }
    return body;
}

std::string PeerHttp::baseUrl() const {
    return "http://" + PeerAddress::withPort(host_, port_);
}

bool PeerHttp::start(const std::string& address, int port) {
    const std::string host = PeerAddress::host(address);
    host_ = address;
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        port_ = 0;
        return false;
    }
    // The stream's replies name this side's pictures by its address from now on.
    peer_.setHttpBase(baseUrl());
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // stop() does nothing to a server that has not begun to listen yet, so the thread would
    // then never end: wait until it listens.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void PeerHttp::stop() {
    if (!thread_.joinable()) return;
    http_->stop();
    thread_.join();
}

}  // namespace peer
