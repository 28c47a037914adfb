#include "SilentPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

SilentPort::SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = 0;  // any free port
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    // The kernel completes connections into the listening queue without an accept, so a
    // client connects and sends its request, and no reply ever comes.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, SOMAXCONN) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
        if (fd_ >= 0) ::close(fd_);
        throw std::runtime_error("no loopback port to listen on");
    }
    port_ = ntohs(addr.sin_port);
}

SilentPort::~SilentPort() {
    ::close(fd_);
}

std::string SilentPort::httpBase() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}
