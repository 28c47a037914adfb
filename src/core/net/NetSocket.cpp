#include "core/net/NetSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/Global.h"
#include "core/util/ScheduleUtils.h"
#include "engine/core/Director.h"

namespace {

constexpr const char* kTag = "NetSocket";

double now() {
    eng::Director* d = eng::Director::getInstance();
    return d ? d->getTotalTime() : 0.0;
}

template <class F>
F checked(F fn) {
    if (!fn) throw std::invalid_argument("func must a function");
    return fn;
}

}  // namespace

NetSocket::NetSocket(std::string name, std::string server, int port)
    : name_(std::move(name)), server_(std::move(server)), port_(port) {
    if (server_.empty() || port_ <= 0) throw std::invalid_argument("server and port must be right");
}

NetSocket::~NetSocket() {
    attempts_ = 1;  // no close callback from a destructor
    close();
}

void NetSocket::setAddress(std::string server, int port) {
    if (server.empty() || port <= 0) throw std::invalid_argument("server and port must be right");
    server_ = std::move(server);
    port_ = port;
}

void NetSocket::setConnectFunc(Func fn) {
    connectFunc_ = checked(std::move(fn));
}
void NetSocket::setRecvFunc(RecvFunc fn) {
    recvFunc_ = checked(std::move(fn));
}
void NetSocket::setCloseFunc(Func fn) {
    closeFunc_ = checked(std::move(fn));
}
void NetSocket::setConnectFailFunc(Func fn) {
    connectFailFunc_ = checked(std::move(fn));
}

void NetSocket::connect() {
    if (state_ != CLOSED) return;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(port_);
    if (getaddrinfo(server_.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        printLog(kTag, "%s can't resolve %s", name_.c_str(), server_.c_str());
        return;
    }
    fd_ = ::socket(found->ai_family == AF_INET6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ >= 0) ::connect(fd_, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (fd_ < 0) return;
    state_ = CONNECTING;
    connectStart_ = now();
    printLog(kTag, "%s socket connect to %s:%d, try times:%d", name_.c_str(), server_.c_str(), port_, attempts_);
    if (!ticker_) ticker_ = ScheduleUtils::getInstance().schedule([this] { tick(); }, kTickInterval);
}

void NetSocket::closeSocket() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void NetSocket::close() {
    if (state_ == CLOSED) return;
    closeSocket();
    state_ = CLOSED;
    buffer_.clear();
    // The handle alone: the timers' owner may already be going away with the director.
    if (ticker_) ticker_->stop();
    ticker_.reset();
    if (attempts_ == 0 && closeFunc_) tryCall(closeFunc_, name_);
}

void NetSocket::reconnect() {
    printLog(kTag, "%s connect timeout or error", name_.c_str());
    ++attempts_;
    close();
    if (attempts_ <= kMaxReconnects) {
        connect();
        return;
    }
    // Given up: the owner hears of it instead of waiting on a socket that stays closed.
    if (connectFailFunc_) tryCall(connectFailFunc_, name_);
}

void NetSocket::send(std::string frame) {
    queue_.push_back(std::move(frame));
}

void NetSocket::tick() {
    if (state_ == CONNECTING) tickConnecting();
    if (state_ == CONNECTED) tickSending();
    if (state_ == CONNECTED) tickReceiving();
}

void NetSocket::tickConnecting() {
    pollfd p{fd_, POLLOUT | POLLIN, 0};
    const int ready = ::poll(&p, 1, 0);
    int error = 0;
    socklen_t len = sizeof error;
    const bool writable = ready > 0 && (p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP));
    if (writable && getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0) {
        state_ = CONNECTED;
        attempts_ = 0;
        if (connectFunc_) tryCall(connectFunc_, name_);
        return;
    }
    if (std::floor(now()) - std::floor(connectStart_) > kConnectTimeoutSeconds) reconnect();
}

void NetSocket::tickSending() {
    int failures = 0;
    while (!queue_.empty()) {
        const std::string& frame = queue_.front();
        const ssize_t n = ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // full: the rest goes next tick
        if (n <= 0) {
            printLog(kTag, "send to %s have error:%s", name_.c_str(), std::strerror(errno));
            if (++failures >= kMaxSendFailures) {
                reconnect();
                return;
            }
            continue;
        }
        failures = 0;
        // A partial send keeps the rest for the next round, so no frame is cut on the wire.
        if (static_cast<std::size_t>(n) < frame.size()) {
            queue_.front().erase(0, static_cast<std::size_t>(n));
            return;
        }
        queue_.pop_front();
    }
}

void NetSocket::tickReceiving() {
    char chunk[16384];
    bool got = false;
    for (;;) {
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n > 0) {
            buffer_.append(chunk, static_cast<std::size_t>(n));
            got = true;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
        if (got && recvFunc_) tryCall(recvFunc_, name_, buffer_);
        printLog(kTag, "%s receiving error: %s", name_.c_str(), n == 0 ? "closed" : std::strerror(errno));
        reconnect();
        return;
    }
    if (got && recvFunc_) tryCall(recvFunc_, name_, buffer_);
}
