#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/message/CallDescriptor.h"
#include "core/util/Service.h"
#include "engine/core/TimerHandle.h"

class GrpcClient;
class SocketClient;
struct DeliveredMessage;

namespace eng {
class Director;
}

// The one entry to the servers: keeps the network clients by name, sends every request,
// logs the traffic (credentials masked) and fans each reply and push out to the handler
// groups, in the order in which the groups first registered. One per director, living as
// long as it. Main thread only.
class MessageCenter : public Service<MessageCenter> {
public:
    static constexpr const char* DEFAULT_GRPC = "DEFAULT_GRPC";
    static constexpr const char* DEFAULT_SOCKET = "DEFAULT_SOCKET";
    static constexpr int NET_TYPE_SOCKET = 1;
    static constexpr int NET_TYPE_GRPC = 2;

    using Handler = std::function<void(int type, const Json& reply, const Json& head, const std::string& requestId)>;
    // A handler that keeps the reply: it gets it as an rvalue and may move it away.
    using TakingHandler = std::function<void(int type, Json&& reply, const Json& head, const std::string& requestId)>;
    using ConnectCallback = std::function<void(bool ok)>;

    explicit MessageCenter(eng::Director& director);
    ~MessageCenter();
    MessageCenter(const MessageCenter&) = delete;
    MessageCenter& operator=(const MessageCenter&) = delete;

    // False (and nothing done) when a client of that name exists.
    bool createNetClient(const std::string& host, int port, ConnectCallback callback, int type = NET_TYPE_SOCKET,
                         const std::string& name = "");
    // The request id, or nothing when it did not go out.
    std::optional<int64_t> sendMsg(const CallDescriptor* descriptor, const Json& data = nullptr,
                                   const std::string& netName = "", std::optional<int> action = std::nullopt);
    // As sendMsg on the stream, but a request that waits for its resend (the stream is down)
    // gives the id it keeps, which its reply will carry. Nothing when no stream client exists.
    std::optional<int64_t> sendTrackedMsg(const CallDescriptor* descriptor, const Json& data = nullptr);
    // A message given by name goes to the socket client DEFAULT_SOCKET, when one was given:
    // the destination end point is `netName` as a number, the action code `action`. Gives
    // the session number.
    std::optional<int64_t> sendMsg(const std::string& name, const Json& data, const std::string& netName = "",
                                   std::optional<int> action = std::nullopt);
    // Takes a socket client (nothing in the system makes one); its messages reach the handler
    // groups as the stream's do. Replaces one of the same name.
    SocketClient& setSocketClient(std::unique_ptr<SocketClient> client, const std::string& name = DEFAULT_SOCKET);
    SocketClient* getSocketClient(const std::string& name = DEFAULT_SOCKET) const;

    void registerHandler(const std::string& group, const CallDescriptor* descriptor, Handler fn);
    void registerHandler(const std::string& group, const std::string& path, Handler fn);
    // A path has at most one taking handler, from any group; it runs after every handler of
    // the path, so they all read the reply whole first. A second one for the path is refused
    // (false, logged): after the first has moved the reply there is nothing left to take.
    bool registerTakingHandler(const std::string& group, const CallDescriptor* descriptor, TakingHandler fn);
    bool registerTakingHandler(const std::string& group, const std::string& path, TakingHandler fn);
    void filterMsg(const CallDescriptor* descriptor);
    void filterMsg(const std::string& path);
    bool setMetaDatas(const std::vector<std::string>& keys, const std::vector<std::string>& values);
    // The metadata every stream client created from now on sends, keys and values alike.
    const std::vector<std::string>& getMetaKeys() const { return metaKeys_; }
    const std::vector<std::string>& getMetaValues() const { return metaValues_; }

    void sendHeart();
    void sendFailedQueue();
    void stopNetClient(const std::string& name, bool keep = false);
    void stopAllNetClient();
    void setHeartInfo(const std::string& uid);

    GrpcClient* getNetClient(const std::string& name) const;
    // The group names in the order they first registered.
    const std::vector<std::string>& getGroupOrder() const { return groupOrder_; }

private:
    std::optional<int64_t> sendTo(const std::string& clientName, const CallDescriptor* descriptor,
                                  const std::string& name, const Json& data, const std::string& netName,
                                  std::optional<int> action);
    // The message is the center's to spend: its taking handler moves the reply out.
    void onRecv(DeliveredMessage& msg);
    void logReceived(const DeliveredMessage& msg) const;
    // Clients are destroyed one tick after their app close, when the close has run.
    void retire(std::unique_ptr<GrpcClient> client);

    std::map<std::string, std::unique_ptr<GrpcClient>> clients_;
    std::map<std::string, std::unique_ptr<SocketClient>> sockets_;
    std::map<std::string, ConnectCallback> connectCallbacks_;
    std::map<std::string, std::map<std::string, Handler>> groups_;
    std::vector<std::string> groupOrder_;
    // By path: the group that registered it, and the handler.
    std::map<std::string, std::pair<std::string, TakingHandler>> takers_;
    std::set<std::string> filtered_;
    std::vector<std::string> metaKeys_;
    std::vector<std::string> metaValues_;
    std::vector<std::unique_ptr<GrpcClient>> retired_;
    eng::TimerHandle retireTimer_;
};

// Forces a reconnection of the stream, as a lost connection would.
void vitrualNetReconnect();
