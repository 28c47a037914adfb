/*
 * Carries JSON requests and replies over one bidirectional gRPC stream, each packed in a protobuf
 * envelope. send numbers a request and, unless it is a heartbeat, keeps it in _sessionMap; onRecv
 * decodes a frame, routeOfReply turns the request id back into the path that was asked, and
 * deliver hands the body to recvFunc_. The callbacks set in openConnection drive the connection
 * state: onConnect starts the heartbeat, onClose stops it and may reopen the channel.
 * _checkFailedMsg sends the kept requests again under their old ids.
 */
#include "core/message/GrpcClient.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "BuildPaths.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/message/GrpcDefines.h"
#include "core/message/JsonText.h"
#include "core/message/MessageLogMask.h"
#include "core/message/MessageTimer.h"
#include "core/message/NetGrpc.h"
#include "core/message/grpc/GrpcService.h"
#include "core/message/grpc/GrpcServiceManager.h"
#include "core/message/grpc/ProtobufCodec.h"
#include "core/util/TimeUtils.h"
#include "engine/core/Director.h"
#include "engine/services/FileUtils.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "grpcclient";
constexpr const char* kConnectingText = "正在连接服务器...";
constexpr const char* kRequestType = "ConnectRequest";
constexpr const char* kResponseType = "ConnectResponse";
constexpr const char* kAuthTokenPath = "auth.authToken";
constexpr const char* kUpdateClientPath = "connector.updateClient";
constexpr const char* kKickClientPath = "connector.kickClient";
constexpr int kStatusError = 1000;
// How many sent heartbeats are remembered, so that a late reply to one is still recognised.
constexpr size_t kMaxHeartIds = 8;

#if defined(__APPLE__) && TARGET_OS_IOS
constexpr bool kIsIOS = true;
#else
constexpr bool kIsIOS = false;
#endif

// Request ids on the wire are decimal texts; anything else names no request.
std::optional<int64_t> parseId(const std::string& text) {
    int64_t id = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, id);
    // "42" gives 42. "42a" stops before the end, "-3" is negative and a number too large for 64
    // bits sets ec, so all three give nullopt.
    if (text.empty() || ec != std::errc() || ptr != end || id < 0) return std::nullopt;
    return id;
}

std::optional<std::string> readPbFile(const std::string& name) {
    if (eng::Director* d = eng::Director::getInstance()) {
        eng::FileUtils& files = d->getService<eng::FileUtils>();
        if (!files.fullPathForFilename(name).empty()) {
            auto text = files.getStringFromFile(name);
            // A file that the search paths know but that cannot be read ends here; the build
            // folder is tried only for names they do not find.
            return text ? std::optional<std::string>(std::move(*text)) : std::nullopt;
        }
    }
    // The build's own resource folder serves until the program's search paths are set up.
    std::ifstream in(std::string(PHZ_RES_BUILD_DIR) + "/" + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool isDroppedStatus(const Json& status) {
    // The integer test comes first, so a status held as text, such as "1013", does not match and
    // get is not called on it.
    return status.is_number_integer() && (status.get<int64_t>() == 1013 || status.get<int64_t>() == 1300);
}

}  // namespace

const CallDescriptor GrpcClient::STREAM{"clientConnector.connect", "/ClientConnectorService/connect", kRequestType,
                                        kResponseType, GrpcService::CALL_BIDI_STREAM};
const CallDescriptor GrpcClient::HEART{"", "", kRequestType, kResponseType, 1};

void GrpcClient::loadPbFiles() {
    // The codec lives on the director, so a new director's codec starts empty.
    if (ProtobufCodec::getInstance().hasType(kResponseType)) return;
    // A file that cannot be read is logged and skipped, while one that the codec refuses throws
    // out of the client's constructor.
    for (const std::string& file : GrpcDefines::getPbFileList()) {
        std::optional<std::string> bytes = readPbFile(file);
        if (!bytes) {
            printLog(kTag, "can't load pbFile:%s", file.c_str());
            continue;
        }
        if (!ProtobufCodec::getInstance().load(*bytes)) throw std::runtime_error("protobuf codec refused " + file);
        printLog(kTag, "load pbFile successful:%s", file.c_str());
    }
}

GrpcClient::GrpcClient(std::string name, std::string host, int port)
    : name_(name.empty() ? "DEFAULT_NAME" : std::move(name)), host_(std::move(host)), port_(port) {
    loadPbFiles();
}

GrpcClient::~GrpcClient() {
    // The callbacks capture this, so they must be cut before the client goes.
    if (net_) net_->clearCallbacks();
}

bool GrpcClient::setMetaDatas(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    // Keys and values pair up by index: two keys with one value are refused and the former pairs
    // stay. Accepted pairs take effect when the stream is next registered.
    if (keys.size() != values.size()) return false;
    _metaKeys = keys;
    _metaValues = values;
    return true;
}

void GrpcClient::connect(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    // Stays false until onConnect, so requests sent in between are kept but not written to the
    // stream.
    _isConnect = false;
    openConnection();
}

void GrpcClient::openConnection() {
    EventUtils::dispatchEvent(CORE_SHOW_LOADING, kConnectingText);
    // On iOS the certificate text is left empty and IOS_PORT takes the place of the port given to
    // connect.
    const std::string certificate = kIsIOS ? std::string() : GrpcServiceManager::getInstance().getSSLPem();
    const int port = kIsIOS ? IOS_PORT : port_;
    // The channel being replaced must fall silent first, or a late close from it would be taken
    // for one of the new channel.
    if (net_) net_->clearCallbacks();
    net_ = NetGrpc::create(host_ + ":" + std::to_string(port), name_, certificate);
    net_->setRecvFunc(
        [this](int code, const std::string& bytes, const std::string&, const std::string&) { onRecv(code, bytes); });
    net_->setConnectFunc([this](const std::string&, int times) { onConnect(times); });
    net_->setCloseFunc([this](const std::string&, bool byApp, bool transient) { onClose(byApp, transient); });
    net_->setCloseRpcFunc([this](const std::string&, const std::string& name) { onCloseRpc(name); });
    // Registered last, when all four callbacks are in place to hear what the stream does.
    registerStream();
}

void GrpcClient::registerStream() {
    net_->registerStream(STREAM.url, STREAM.type, "", _metaKeys, _metaValues);
}

std::optional<int64_t> GrpcClient::sendMsg(const CallDescriptor* descriptor, const Json& data) {
    if (!descriptor) return std::nullopt;
    // An empty result does not mean the request is lost: once a channel exists it is kept for a
    // resend even when it could not be written.
    return send(*descriptor, data, std::nullopt, true);
}

void GrpcClient::keepPending(int64_t id, const CallDescriptor& descriptor, const Json& data) {
    // A resend arrives with an id that is already here: only its retry count goes up, and the
    // stored descriptor and data stay as first given.
    auto it = _sessionMap.find(id);
    if (it != _sessionMap.end()) {
        ++it->second.retryTimes;
        return;
    }
    _sessionMap.emplace(id, PendingEntry{0, descriptor, data});
    while (_sessionMap.size() > MAX_PENDING) {
        // Ids are handed out in rising order, so the lowest id belongs to the request that has
        // waited longest.
        auto oldest = _sessionMap.begin();
        printLog(kTag, "drop unanswered request %lld %s", static_cast<long long>(oldest->first),
                 oldest->second.protoName.k8sPath.c_str());
        _sessionMap.erase(oldest);
    }
}

std::optional<int64_t> GrpcClient::send(const CallDescriptor& descriptor, const Json& data,
                                        std::optional<int64_t> resendId, bool keep) {
    if (!net_) return std::nullopt;
    // The call may have ended while the channel lived on; it is put back before anything is
    // written to it.
    if (!net_->checkRpcMethodExist(STREAM.url)) registerStream();
    // A null body travels as an empty text, not as the word null.
    std::string json = data.is_null() ? "" : JsonText::dump(data);
    // A resend keeps its id, so a reply still finds the entry in _sessionMap; a new request takes
    // the next number.
    const int64_t id = resendId ? *resendId : _sessionId++;
    // Kept before the connection check below, which is what lets a request made while offline
    // survive.
    if (keep) keepPending(id, descriptor, data);
    // A channel in transient failure drops what it is given: such a request waits with the
    // others for the resend after the next login.
    if (!_isConnect || net_->isTransientError()) {
        printLog(kTag, "connect is close");
        return std::nullopt;
    }
    // The envelope as a block around the body's own text, so a large body is not printed twice over.
    const std::string logged = "{\n    \"path\": " + Json(descriptor.k8sPath).dump() + ",\n    \"json\": " +
                               (json.empty() ? "\"\"" : MessageLogMask::line(data, descriptor.k8sPath)) +
                               ",\n    \"requestId\": \"" + std::to_string(id) + "\"\n}";
    printLog(kTag, "time:%s send to k8s msg:%s", TimeUtils::getServerTimeFormat().c_str(), logged.c_str());
    // json is moved away here, so the log text, which tests whether it is empty, has to be built
    // earlier. The id goes out as decimal text, 41 as "41", the form parseId reads back.
    const Json request = {{"path", descriptor.k8sPath}, {"json", std::move(json)}, {"requestId", std::to_string(id)}};
    std::optional<std::string> bytes = ProtobufCodec::getInstance().encode(kRequestType, request);
    // If encoding or writing fails, a kept request stays in _sessionMap all the same.
    if (!bytes || !net_->sendStream(STREAM.url, *bytes)) return std::nullopt;
    return id;
}

void GrpcClient::onRecv(int code, const std::string& bytes) {
    // For any other code the bytes are treated as an error text, logged and not decoded.
    if (code != GrpcService::CODE_FRAME) {
        printLog(kTag, "grpc error:%s code:%d", bytes.c_str(), code);
        return;
    }
    // Two levels of optional: the outer one is empty when decode threw, the inner one when it gave
    // no message. Either way the frame is dropped.
    std::optional<std::optional<Json>> decoded =
        tryCall([&] { return ProtobufCodec::getInstance().decode(kResponseType, bytes); });
    if (!decoded || !*decoded) {
        printLog(kTag, "drop a frame that is not %s (%zu bytes)", kResponseType, bytes.size());
        return;
    }
    Json& msg = **decoded;
    // Taken over before the log lines below, which print the server time.
    if (msg.contains("timestamp")) TimeUtils::setServerTime(msg["timestamp"].get<int64_t>());
    if (!msg.contains("json")) {
        printLog(kTag, "time:%s, recv from k8s msg:%s", TimeUtils::getServerTimeFormat().c_str(),
                 MessageLogMask::block(msg, msg.value("path", "")).c_str());
        return;
    }
    const std::string requestId = msg.value("requestId", "");
    // A message without a request id is a push and goes by its own path; one with an id is a
    // reply.
    const std::string route = requestId.empty() ? msg.value("path", "") : routeOfReply(requestId, msg);
    Json head = Json::object();
    for (const char* key : {"requestId", "path", "statusCode", "timestamp"}) {
        if (msg.contains(key)) head[key] = msg[key];
    }
    printLog(kTag, "time:%s, recv from k8s msg:%s", TimeUtils::getServerTimeFormat().c_str(),
             JsonText::dump(head, 4).c_str());
    deliver(route, std::move(head), msg);
}

std::string GrpcClient::routeOfReply(const std::string& requestId, const Json& msg) {
    std::string route = requestId;
    const std::optional<int64_t> id = parseId(requestId);
    if (id) {
        auto pending = _sessionMap.find(*id);
        auto heart = std::find(heartIds_.begin(), heartIds_.end(), *id);
        // If request 41 went to "room.sync", the reply "41" is routed as "room.sync" and the entry
        // is removed. A second reply "41" finds no entry and keeps "41" as its route.
        if (pending != _sessionMap.end()) {
            route = pending->second.protoName.k8sPath;
            _sessionMap.erase(pending);
        } else if (heart != heartIds_.end()) {
            route = HEART.k8sPath;
            heartIds_.erase(heart);
        }
    }
    if (msg.value("statusCode", 0) == kStatusError && msg.contains("error"))
        EventUtils::dispatchEvent(CORE_SHOW_TOAST,
                                  Json{{"str", Record::toText(msg["error"]).value_or(msg["error"].dump())}});
    // Only the reply to the newest heartbeat clears the timeout count and stops the wait; a late
    // reply to an older one is merely recognised through heartIds_.
    if (id && *id == _heartRequest) {
        _heartOutTimes = 0;
        heartReplyTimer_.cancel();
    }
    return route;
}

void GrpcClient::deliver(const std::string& route, Json head, Json& msg) {
    // The decoded frame is not needed again: its body text moves on instead of being copied.
    std::string origin = std::move(msg["json"].get_ref<std::string&>());
    Json result = origin.empty() ? Json::object() : JsonText::parse(origin);
    if (!result.is_object()) {
        printLog(kTag, "drop %s: the body is not a JSON object", route.c_str());
        return;
    }
    // A status inside the body wins; otherwise the envelope's is copied in, or 0 if that has none,
    // so the handler finds the field in every result.
    if (!result.contains("statusCode")) result["statusCode"] = msg.value("statusCode", 0);
    // These replies end here: they take the loading display away but reach neither recvFunc_ nor
    // the connector events.
    if (isDroppedStatus(result["statusCode"])) {
        EventUtils::dispatchEvent(CORE_HIDE_LOADING);
        return;
    }
    if (route.empty()) return;
    const bool update = route == kUpdateClientPath;
    const bool kick = route == kKickClientPath;
    if (recvFunc_) {
        DeliveredMessage delivered;
        delivered.proto_name = route;
        // The record is needed again only for the two connector pushes.
        delivered.result = update || kick ? result : std::move(result);
        delivered.requestId = msg.value("requestId", "");
        delivered.origin = std::move(origin);
        // A handler that throws does not keep the update and kick events below from being sent.
        tryCall(recvFunc_, std::move(delivered), name_);
    }
    if (update) EventUtils::dispatchEvent(CORE_GRPC_CLIENT_UPDATE, result);
    if (kick) EventUtils::dispatchEvent(CORE_GRPC_CLIENT_KICK, result);
}

void GrpcClient::onConnect(int connectTimes) {
    _netErrorTimes = 0;
    _heartOutTimes = 0;
    // Connected, with the call in place, before anyone hears of it: listeners of the connect
    // send at once (the announcements ask for theirs), and a request sent while this still
    // counted as closed would wait for the next resend.
    _isConnect = true;
    // On the first connect the call registered by openConnection is still good; only a count above
    // 1 needs a new one.
    if (connectFunc_ && connectTimes > 1) {
        // The same channel came back: its old call is gone with the connection.
        net_->removeRpc(STREAM.url);
        registerStream();
    }
    EventUtils::dispatchEvent(CORE_HIDE_LOADING);
    EventUtils::dispatchEvent(CORE_GRPC_CONNECTED);
    if (connectFunc_) tryCall(connectFunc_, name_);
    // Started on every connect, since onClose stops the heartbeat.
    startHeartTimer();
}

void GrpcClient::onClose(bool closedByApp, bool transientError) {
    _isConnect = false;
    // A close made by the app raises no event and reopens nothing. Otherwise a transient error
    // goes through the counter, and any other close reopens at once unless the client is closing.
    if (!closedByApp) {
        EventUtils::dispatchEvent(CORE_GRPC_CLOSE, name_);
        if (transientError) {
            countNetError();
        } else if (!_closing) {
            openConnection();
        }
    }
    stopHeartTimers();
}

void GrpcClient::countNetError() {
    ++_netErrorTimes;
    // Errors below the limit reopen the channel; the one that reaches it raises CORE_NET_ERROR
    // instead. The count returns to 0 only in onConnect, so it measures failures in a row.
    if (_netErrorTimes >= NET_ERROR_TIMES) {
        EventUtils::dispatchEvent(CORE_HIDE_LOADING);
        EventUtils::dispatchEvent(CORE_NET_ERROR, name_);
        return;
    }
    if (!_closing) openConnection();
}

void GrpcClient::onCloseRpc(const std::string& name) {
    // During a transient error the call is left alone: the return of the channel passes through
    // onConnect, which handles it.
    if (name != name_ || !net_ || net_->isTransientError()) return;
    registerStream();
    // The channel itself never closed, so onConnect does not run; the owner is told here that a
    // fresh call is in place.
    if (connectFunc_) tryCall(connectFunc_, name_);
}

void GrpcClient::close(bool force) {
    // Only an unforced close marks the client as closing and so forbids reopening. The forced
    // close after lost heartbeats leaves the mark alone, and onClose may then reconnect.
    if (!force) _closing = true;
    if (net_) net_->nextClose(force);
}

void GrpcClient::startHeartTimer() {
    // The former timer goes first, so that a reconnect does not leave two of them beating.
    heartTimer_.cancel();
    heartTimer_ = MessageTimer::every(HEART_INTERVAL, [this] { _sendHeart(); });
}

void GrpcClient::stopHeartTimers() {
    heartTimer_.cancel();
    heartReplyTimer_.cancel();
}

void GrpcClient::_sendHeart() {
    if (!_isConnect) return;
    printLog(kTag, "send heart");
    // Heartbeats are not kept: an unanswered one is repeated by the reply window, never
    // resent after a login.
    std::optional<int64_t> id = send(HEART, nullptr, std::nullopt, false);
    if (!id) return;
    _heartRequest = *id;
    heartIds_.push_back(*id);
    // With eight ids remembered, the ninth unanswered heartbeat pushes out the first, whose late
    // reply would then be routed under its bare id.
    if (heartIds_.size() > kMaxHeartIds) heartIds_.pop_front();
    // The wait always belongs to the newest heartbeat; an older one still running would count a
    // timeout too early.
    heartReplyTimer_.cancel();
    heartReplyTimer_ = MessageTimer::once(HEART_REPLY_WAIT, [this] { onHeartReplyTimeout(); });
}

void GrpcClient::onHeartReplyTimeout() {
    ++_heartOutTimes;
    // With two repeats, the first and second timeouts in a row send another heartbeat and the
    // third closes the channel.
    if (_heartOutTimes <= HEART_REPEATS) {
        _sendHeart();
        return;
    }
    close(true);
}

void GrpcClient::_checkFailedMsg() {
    if (!net_ || !net_->isConnect()) return;
    std::vector<int64_t> ids;
    for (const auto& [id, entry] : _sessionMap) {
        // Requests for the auth token are left out and stay in the map.
        if (entry.protoName.k8sPath != kAuthTokenPath) ids.push_back(id);
    }
    // The ids are gathered first because send works on _sessionMap itself. Each is looked up again
    // in case it has gone meanwhile, and the entry is copied so that send does not depend on the
    // stored one.
    for (int64_t id : ids) {
        auto it = _sessionMap.find(id);
        if (it == _sessionMap.end()) continue;
        const PendingEntry entry = it->second;
        send(entry.protoName, entry.data, id, true);
    }
}
