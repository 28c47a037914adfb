#pragma once

#include <string>

// A loopback port of the test's own that takes connections and never answers them: a host
// that is slow to reply. A client's request to it stays waiting (until its own stall time-out,
// a minute), whatever else listens on the machine's fixed ports. Closed with the object.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:port/", a base address ending in "/".
    std::string httpBase() const;

private:
    int fd_ = -1;
    int port_ = 0;
};
