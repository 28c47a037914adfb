#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/ActionHandle.h"

// A non-blocking TCP connection driven by a ticker every 1/24 s: connects (IPv6 when the name
// resolves to one), sends the queued frames in order, reads whatever is waiting into its
// buffer and reports it, and reconnects after a stalled connect or a broken connection, up to
// five times in a row; after that it stays closed and says so through the connect-failure
// callback. Main thread only; the ticker is an application timer.
class NetSocket {
public:
    enum State { CLOSED = 0, CONNECTED = 1, CONNECTING = 2 };
    using Func = std::function<void(const std::string& name)>;
    // Given the receive buffer; the reader takes the bytes it uses from the front.
    using RecvFunc = std::function<void(const std::string& name, std::string& buffer)>;

    static constexpr float kTickInterval = 1.f / 24.f;
    static constexpr int kConnectTimeoutSeconds = 5;
    static constexpr int kMaxReconnects = 5;
    static constexpr int kMaxSendFailures = 3;

    // Throws std::invalid_argument "server and port must be right" without a server or a
    // port above 0.
    NetSocket(std::string name, std::string server, int port);
    ~NetSocket();
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    // Only from the closed state.
    void connect();
    void close();
    void reconnect();
    void send(std::string frame);
    void setAddress(std::string server, int port);

    // Each throws std::invalid_argument "func must a function" for an empty function.
    void setConnectFunc(Func fn);
    void setRecvFunc(RecvFunc fn);
    void setCloseFunc(Func fn);
    void setConnectFailFunc(Func fn);

    State state() const { return state_; }
    int attempts() const { return attempts_; }
    // One ticker step (the timer calls it).
    void tick();

private:
    void tickConnecting();
    void tickSending();
    void tickReceiving();
    void closeSocket();

    std::string name_;
    std::string server_;
    int port_;
    int fd_ = -1;
    State state_ = CLOSED;
    std::string buffer_;
    std::deque<std::string> queue_;
    double connectStart_ = 0;
    int attempts_ = 0;
    std::optional<eng::ActionHandle> ticker_;
    Func connectFunc_, closeFunc_, connectFailFunc_;
    RecvFunc recvFunc_;
};
