#pragma once

#include <string>

namespace peer {

// A listening address as users write it: a host name, an IPv4 address, or an IPv6 address
// with or without brackets ("::1", "[::1]"). gRPC wants IPv6 hosts in brackets before the
// port; the HTTP side's resolver wants them bare.
class PeerAddress {
public:
    // The host without brackets.
    static std::string host(const std::string& address);
    // host:port, with the host in brackets when it is an IPv6 address.
    static std::string withPort(const std::string& address, int port);
};

}  // namespace peer
