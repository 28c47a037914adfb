#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TimerHandle.h"

class GrpcService;

// One channel of the stream client: wraps one platform gRPC service, follows its states,
// takes its stream callbacks, runs the 10-second timer of a transient failure and destroys
// the service on the next tick when closed. A new one is made for every connection attempt.
// Held by shared pointer: it keeps itself alive while it calls out. Main thread only.
class NetGrpc : public std::enable_shared_from_this<NetGrpc> {
public:
    using RecvFunc =
        std::function<void(int code, const std::string& bytes, const std::string& method, const std::string& name)>;
    using ConnectFunc = std::function<void(const std::string& name, int connectTimes)>;
    using CloseFunc = std::function<void(const std::string& name, bool closedByApp, bool transientError)>;
    using CloseRpcFunc = std::function<void(const std::string& method, const std::string& name)>;

    static constexpr float TRANSIENT_WAIT = 10.f;
    static constexpr int PROCESS_COUNT = 100;

    // Makes the platform service under `server`; an empty name takes a running number.
    static std::shared_ptr<NetGrpc> create(const std::string& server, const std::string& name,
                                           const std::string& certificate);
    ~NetGrpc();
    NetGrpc(const NetGrpc&) = delete;
    NetGrpc& operator=(const NetGrpc&) = delete;

    void setRecvFunc(RecvFunc fn) { recvFunc_ = std::move(fn); }
    void setConnectFunc(ConnectFunc fn) { connectFunc_ = std::move(fn); }
    void setCloseFunc(CloseFunc fn) { closeFunc_ = std::move(fn); }
    void setCloseRpcFunc(CloseRpcFunc fn) { closeRpcFunc_ = std::move(fn); }
    void clearCallbacks();

    void registerStream(const std::string& method, int type, const std::string& initialData,
                        const std::vector<std::string>& keys, const std::vector<std::string>& values);
    // False when nothing was handed to the service.
    bool sendStream(const std::string& method, const std::string& bytes);
    void removeRpc(const std::string& method);
    bool checkRpcMethodExist(const std::string& method) const;
    void updateStreamMetas(const std::string& method, const std::vector<std::string>& keys,
                           const std::vector<std::string>& values);
    bool isConnect() const { return connected_; }
    bool isTransientError() const { return transient_; }
    int getConnectTimes() const { return connectTimes_; }
    const std::string& getName() const { return name_; }
    const std::string& getServer() const { return server_; }

    void nextClose(bool force);
    void destroy(bool closedByApp);

private:
    NetGrpc(std::string server, std::string name);
    void open(const std::string& certificate);
    void onState(int state);
    void onStream(int code, const std::string& bytes, const std::string& method);
    void onConnect();
    void onTransientError();
    // Runs `fn` on the next tick if this wrapper still exists then.
    void onNextTick(std::function<void(NetGrpc&)> fn);

    std::string server_;
    std::string name_;
    GrpcService* service_ = nullptr;
    int connectTimes_ = 0;
    bool transient_ = false;
    bool connected_ = false;
    eng::TimerHandle transientTimer_;
    std::vector<eng::TimerHandle> tickTimers_;
    RecvFunc recvFunc_;
    ConnectFunc connectFunc_;
    CloseFunc closeFunc_;
    CloseRpcFunc closeRpcFunc_;
};
