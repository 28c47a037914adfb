#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/message/CallDescriptor.h"
#include "engine/core/TimerHandle.h"

class NetGrpc;

// What the receiver of the stream client gets for every reply and push.
struct DeliveredMessage {
    int action = 1;
    int type = 1;
    Json head = Json::object();
    // The route: the path of the request a reply answers, or a push's own path.
    std::string proto_name;
    Json result = Json::object();
    std::string requestId;
    std::string origin;
};

// The protocol of the one server stream: envelopes, request ids, the pending requests,
// heartbeats, the close and reconnect policy, and the statuses handled before any handler
// sees a message. Main thread only.
class GrpcClient {
public:
    // The message is the receiver's: it may move the reply out.
    using RecvFunc = std::function<void(DeliveredMessage&& msg, const std::string& name)>;
    using NameFunc = std::function<void(const std::string& name)>;

    static const CallDescriptor STREAM;
    static const CallDescriptor HEART;
    static constexpr float HEART_INTERVAL = 10.f;
    static constexpr float HEART_REPLY_WAIT = 5.f;
    // Unanswered heartbeats that are repeated before the client gives the connection up.
    static constexpr int HEART_REPEATS = 5;
    static constexpr int NET_ERROR_TIMES = 5;
    // A request the server never answers must not stay for ever; beyond this many waiting
    // requests the oldest is dropped.
    static constexpr size_t MAX_PENDING = 4096;
    static constexpr int IOS_PORT = 50052;

    struct PendingEntry {
        int retryTimes = 0;
        CallDescriptor protoName;
        Json data;
    };

    // The first client of the process loads the descriptor files of GrpcDefines into the
    // codec; a file the codec refuses throws std::runtime_error.
    explicit GrpcClient(std::string name = "DEFAULT_NAME", std::string host = "", int port = -1);
    ~GrpcClient();
    GrpcClient(const GrpcClient&) = delete;
    GrpcClient& operator=(const GrpcClient&) = delete;

    void connect(const std::string& host, int port);
    // The request id, or nothing when it did not go out (then it stays pending, unless
    // connect has not run yet).
    std::optional<int64_t> sendMsg(const CallDescriptor* descriptor, const Json& data = nullptr);
    // Without force an app close (for good); with force the connection is dropped and made again.
    void close(bool force = false);
    bool setMetaDatas(const std::vector<std::string>& keys, const std::vector<std::string>& values);

    void setRecvFunc(RecvFunc fn) { recvFunc_ = std::move(fn); }
    void setConnectFunc(NameFunc fn) { connectFunc_ = std::move(fn); }
    // Stored; nothing in the protocol calls them.
    void setCloseFunc(NameFunc fn) { closeFunc_ = std::move(fn); }
    void setConnectFailFunc(NameFunc fn) { connectFailFunc_ = std::move(fn); }

    void _sendHeart();
    void _checkFailedMsg();

    const std::string& getName() const { return name_; }
    bool isConnect() const { return _isConnect; }
    const std::map<int64_t, PendingEntry>& getPending() const { return _sessionMap; }
    int getHeartOutTimes() const { return _heartOutTimes; }
    int getNetErrorTimes() const { return _netErrorTimes; }

    // Loads the descriptor files once per process (also used before a client exists).
    static void loadPbFiles();

private:
    void openConnection();
    void registerStream();
    std::optional<int64_t> send(const CallDescriptor& descriptor, const Json& data, std::optional<int64_t> resendId,
                                bool keep);
    void keepPending(int64_t id, const CallDescriptor& descriptor, const Json& data);
    void onRecv(int code, const std::string& bytes);
    std::string routeOfReply(const std::string& requestId, const Json& msg);
    void deliver(const std::string& route, Json head, Json& msg);
    void onConnect(int connectTimes);
    void onClose(bool closedByApp, bool transientError);
    void onCloseRpc(const std::string& name);
    void countNetError();
    void startHeartTimer();
    void onHeartReplyTimeout();
    void stopHeartTimers();

    std::string name_;
    std::string host_;
    int port_;
    std::vector<std::string> _metaKeys;
    std::vector<std::string> _metaValues;
    int64_t _sessionId = 0;
    std::map<int64_t, PendingEntry> _sessionMap;
    bool _isConnect = false;
    bool _closing = false;
    int _netErrorTimes = 0;
    int64_t _heartRequest = -1;
    // Ids of heartbeats still unanswered (bounded), so a late reply is known as one.
    std::deque<int64_t> heartIds_;
    int _heartOutTimes = 0;
    eng::TimerHandle heartTimer_;
    eng::TimerHandle heartReplyTimer_;
    std::shared_ptr<NetGrpc> net_;
    RecvFunc recvFunc_;
    NameFunc connectFunc_;
    NameFunc closeFunc_;
    NameFunc connectFailFunc_;
};
