/*
 * Sends requests out through clients kept by name and brings what they receive back to a single
 * point, onRecv. Descriptor requests go through sendTo to a stream client, while named messages go
 * to the default socket client when one is set. Both kinds of client deliver a DeliveredMessage,
 * which is logged, shown to the handlers in group order and then given to the taking handler.
 * Stream clients that are stopped for good leave the map at once but are destroyed later, through
 * retire.
 */
#include "core/message/MessageCenter.h"

#include <stdexcept>

#include "core/Global.h"
#include "core/message/GrpcClient.h"
#include "core/message/MessageLogMask.h"
#include "core/message/MessageTimer.h"
#include "core/net/SocketClient.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "MessageCenter";

}  // namespace

MessageCenter::MessageCenter(eng::Director& director) : Service(director, "single instance") {}

MessageCenter::~MessageCenter() = default;

// The type picks the default name and decides whether the stored metadata is handed over; the
// client built is a GrpcClient for either type. An explicit name wins over the type's default.
bool MessageCenter::createNetClient(const std::string& host, int port, ConnectCallback callback, int type,
                                    const std::string& name) {
    const std::string clientName = !name.empty() ? name : type == NET_TYPE_SOCKET ? DEFAULT_SOCKET : DEFAULT_GRPC;
    if (clients_.count(clientName)) return false;
    auto client = std::make_unique<GrpcClient>(clientName);
    if (type == NET_TYPE_GRPC) client->setMetaDatas(metaKeys_, metaValues_);
    client->setConnectFunc([this](const std::string& n) {
        printLog(kTag, "connect ok");
        // The callback is looked up by name at the time of the event, so one erased by
        // stopNetClient is no longer called.
        auto it = connectCallbacks_.find(n);
        if (it != connectCallbacks_.end() && it->second) it->second(true);
    });
    client->setConnectFailFunc([this](const std::string& n) {
        auto it = connectCallbacks_.find(n);
        if (it != connectCallbacks_.end() && it->second) it->second(false);
    });
    client->setRecvFunc([this](DeliveredMessage&& msg, const std::string&) { onRecv(msg); });
    GrpcClient& ref = *client;
    // Client and callback are both stored before connect, so an outcome reported during that call
    // already finds them.
    clients_[clientName] = std::move(client);
    connectCallbacks_[clientName] = std::move(callback);
    ref.connect(host, port);
    return true;
}

std::optional<int64_t> MessageCenter::sendMsg(const CallDescriptor* descriptor, const Json& data,
                                              const std::string& netName, std::optional<int> action) {
    if (!descriptor) return std::nullopt;
    // The net name selects a client only when no action comes with it. With "7" and action 3 the
    // request goes to DEFAULT_GRPC, and 7 and 3 are merely logged by sendTo.
    const std::string client = !netName.empty() && !action ? netName : DEFAULT_GRPC;
    return sendTo(client, descriptor, descriptor->k8sPath, data, netName, action);
}

// An id from sendMsg is passed on as it is. Otherwise the client's pending map is searched for the
// request, since a send that returned nothing may still have been kept there.
std::optional<int64_t> MessageCenter::sendTrackedMsg(const CallDescriptor* descriptor, const Json& data) {
    if (std::optional<int64_t> id = sendMsg(descriptor, data)) return id;
    GrpcClient* client = descriptor ? getNetClient(DEFAULT_GRPC) : nullptr;
    if (!client || client->getPending().empty()) return std::nullopt;
    // Ids only grow, so the request just kept for the resend is the newest pending one.
    const auto& [id, entry] = *client->getPending().rbegin();
    // The newest pending entry can belong to an earlier request when this one was not kept.
    // Comparing path and body stops the caller from waiting on a different request's id.
    if (entry.protoName.k8sPath != descriptor->k8sPath || entry.data != data) return std::nullopt;
    return id;
}

std::optional<int64_t> MessageCenter::sendMsg(const std::string& name, const Json& data, const std::string& netName,
                                              std::optional<int> action) {
    if (name.empty()) return std::nullopt;
    SocketClient* socket = getSocketClient(DEFAULT_SOCKET);
    // Without a socket client this path always yields nothing: sendTo logs either the missing
    // client or the missing descriptor.
    if (!socket) return sendTo(DEFAULT_SOCKET, nullptr, name, data, netName, action);
    printLog(kTag, "send msg %s =>\n%s\nnetName:%s", name.c_str(), MessageLogMask::block(data, name).c_str(),
             DEFAULT_SOCKET);
    int dst = 0;
    try {
        // An empty name means destination 0. Text that does not start with a number, or one too
        // large for int, makes stoi throw, and the message is then not sent.
        dst = netName.empty() ? 0 : std::stoi(netName);
    } catch (const std::exception&) {
        printLog(kTag, "socket destination %s is not a number", netName.c_str());
        return std::nullopt;
    }
    // Both numbers are checked before they are narrowed to 16 bits; unchecked, 65536 would turn
    // into 0 and reach another destination. A missing action counts as 0.
    if (dst < 0 || dst > 0xffff || action.value_or(0) < 0 || action.value_or(0) > 0xffff) {
        printLog(kTag, "socket destination or action out of range");
        return std::nullopt;
    }
    auto session = socket->sendMsg(name, data, static_cast<uint16_t>(dst), static_cast<uint16_t>(action.value_or(0)));
    if (!session) return std::nullopt;
    return static_cast<int64_t>(*session);
}

// The client must not be null, as it is used at once. The returned reference is valid until
// another client is stored under the same name, because the assignment destroys the previous one.
SocketClient& MessageCenter::setSocketClient(std::unique_ptr<SocketClient> client, const std::string& name) {
    client->setRecvFunc([this](const SocketClient::Delivered& m, const std::string&) {
        DeliveredMessage msg;
        msg.action = m.action;
        msg.type = m.type;
        msg.head = Json{{"msgTag", m.head.msgTag},
                        {"src", m.head.src},
                        {"dst", m.head.dst},
                        {"dstModule", m.head.dstModule},
                        {"keyAction", m.head.keyAction}};
        msg.proto_name = m.proto_name;
        // The reply is copied out of the const message, so a taking handler can later move this
        // copy without touching the socket client's own.
        msg.result = m.result;
        onRecv(msg);
    });
    SocketClient& ref = *client;
    sockets_[name] = std::move(client);
    return ref;
}

SocketClient* MessageCenter::getSocketClient(const std::string& name) const {
    auto it = sockets_.find(name);
    return it == sockets_.end() ? nullptr : it->second.get();
}

std::optional<int64_t> MessageCenter::sendTo(const std::string& clientName, const CallDescriptor* descriptor,
                                             const std::string& name, const Json& data, const std::string& netName,
                                             std::optional<int> action) {
    GrpcClient* client = getNetClient(clientName);
    if (!client) {
        printLog(kTag, "can't find netclient %s ,%s", clientName.c_str(), name.c_str());
        return std::nullopt;
    }
    if (!netName.empty() && action) printLog(kTag, "send dst:%s action:%d", netName.c_str(), *action);
    // Logged before the descriptor check and the send, so the log shows attempts, including those
    // that return nothing.
    printLog(kTag, "send msg %s =>\n%s\nnetName:%s", name.c_str(), MessageLogMask::block(data, name).c_str(),
             clientName.c_str());
    if (!descriptor) {
        // The socket route has no transport of its own; a named message has no descriptor.
        printLog(kTag, "no descriptor for %s", name.c_str());
        return std::nullopt;
    }
    return client->sendMsg(descriptor, data);
}

void MessageCenter::registerHandler(const std::string& group, const CallDescriptor* descriptor, Handler fn) {
    if (!descriptor) return;
    registerHandler(group, descriptor->k8sPath, std::move(fn));
}

void MessageCenter::registerHandler(const std::string& group, const std::string& path, Handler fn) {
    if (path.empty()) return;
    if (group.empty()) {
        printLog(kTag, "gameId can't be nil");
        return;
    }
    auto it = groups_.find(group);
    if (it == groups_.end()) {
        it = groups_.emplace(group, std::map<std::string, Handler>{}).first;
        // A group's name is appended only together with its map entry, which is why onRecv can use
        // at() on every name in the order list.
        groupOrder_.push_back(group);
    }
    // The first handler a group registers for a path stays: emplace changes nothing when that path
    // is already present.
    it->second.emplace(path, std::move(fn));
}

bool MessageCenter::registerTakingHandler(const std::string& group, const CallDescriptor* descriptor,
                                          TakingHandler fn) {
    return descriptor && registerTakingHandler(group, descriptor->k8sPath, std::move(fn));
}

bool MessageCenter::registerTakingHandler(const std::string& group, const std::string& path, TakingHandler fn) {
    if (path.empty() || !fn) return false;
    if (group.empty()) {
        printLog(kTag, "gameId can't be nil");
        return false;
    }
    const auto known = takers_.find(path);
    if (known != takers_.end()) {
        printLog(kTag, "%s already has a taking handler (group %s); %s refused", path.c_str(),
                 known->second.first.c_str(), group.c_str());
        return false;
    }
    takers_.emplace(path, std::make_pair(group, std::move(fn)));
    return true;
}

void MessageCenter::filterMsg(const CallDescriptor* descriptor) {
    if (descriptor) filterMsg(descriptor->k8sPath);
}

void MessageCenter::filterMsg(const std::string& path) {
    if (!path.empty()) filtered_.insert(path);
}

// Lists of different length are refused and the stored pair stays unchanged, so key i always has a
// value i.
bool MessageCenter::setMetaDatas(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    if (keys.size() != values.size()) return false;
    metaKeys_ = keys;
    metaValues_ = values;
    return true;
}

void MessageCenter::logReceived(const DeliveredMessage& msg) const {
    const std::string text = MessageLogMask::block(msg.result, msg.proto_name);
    if (!filtered_.count(msg.proto_name)) {
        printLog(kTag, "recieve msg %s =>\n%s", msg.proto_name.c_str(), text.c_str());
        return;
    }
    // Filtered bodies (large replay records) are printed on the desktop build only.
#if !defined(__ANDROID__) && !defined(__APPLE__)
    printInfo("[MESSAGECENTER]recieve msg %s =>\n%s ", msg.proto_name.c_str(), text.c_str());
#endif
}

void MessageCenter::onRecv(DeliveredMessage& msg) {
    logReceived(msg);
    // Collected first: a handler registered during the delivery serves the next message.
    std::vector<Handler> handlers;
    for (const std::string& group : groupOrder_) {
        const auto& byPath = groups_.at(group);
        auto it = byPath.find(msg.proto_name);
        if (it != byPath.end()) handlers.push_back(it->second);
    }
    const auto taker = takers_.find(msg.proto_name);
    // Copied before any handler runs, like the list above, so a taker registered during this
    // delivery waits for the next message.
    TakingHandler take = taker != takers_.end() ? taker->second.second : TakingHandler{};
    if (handlers.empty() && !take) printLog(kTag, "no handler for %s", msg.proto_name.c_str());
    for (const Handler& h : handlers) tryCall(h, msg.type, msg.result, msg.head, msg.requestId);
    // Last, when nobody else will read the reply.
    if (take) tryCall(take, msg.type, std::move(msg.result), msg.head, msg.requestId);
}

void MessageCenter::sendHeart() {
    if (GrpcClient* c = getNetClient(DEFAULT_GRPC)) c->_sendHeart();
}

void MessageCenter::sendFailedQueue() {
    if (GrpcClient* c = getNetClient(DEFAULT_GRPC)) c->_checkFailedMsg();
}

void MessageCenter::retire(std::unique_ptr<GrpcClient> client) {
    retired_.push_back(std::move(client));
    // Only the first client in an empty list starts the timer. If three are stopped in one tick,
    // the second and third join the batch and the same timer clears them all.
    if (retired_.size() > 1) return;
    retireTimer_ = MessageTimer::once(0.f, [this] { retired_.clear(); });
}

void MessageCenter::stopNetClient(const std::string& name, bool keep) {
    auto it = clients_.find(name);
    if (it == clients_.end()) return;
    // A kept client stays in the map with its callback, so the name remains taken and
    // createNetClient still refuses it.
    if (keep) {
        it->second->close(true);
        return;
    }
    it->second->close(false);
    // Ownership moves to the retired list before the erase, which therefore removes an empty slot
    // and does not destroy the client.
    retire(std::move(it->second));
    clients_.erase(it);
    connectCallbacks_.erase(name);
}

void MessageCenter::stopAllNetClient() {
    // Each pass removes the entry it names, so the loop ends; iterating over the map instead would
    // leave an invalid iterator after the erase.
    while (!clients_.empty()) {
        // A copy: the map's own key goes away with the client.
        const std::string name = clients_.begin()->first;
        stopNetClient(name, false);
    }
}

// Goes to the current stream client alone. The stored metadata is not changed, so a client created
// later does not get the uid from here.
void MessageCenter::setHeartInfo(const std::string& uid) {
    if (GrpcClient* c = getNetClient(DEFAULT_GRPC)) c->setMetaDatas({"uid"}, {uid});
}

GrpcClient* MessageCenter::getNetClient(const std::string& name) const {
    auto it = clients_.find(name);
    return it == clients_.end() ? nullptr : it->second.get();
}

void vitrualNetReconnect() {
    MessageCenter::getInstance().stopNetClient(MessageCenter::DEFAULT_GRPC, true);
}
