/*
 * Joins a host and a port, bracketing only a host that contains a colon.
 */
#include "peer/PeerAddress.h"

namespace peer {

std::string PeerAddress::host(const std::string& address) {
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
        return address.substr(1, address.size() - 2);
    return address;
}

std::string PeerAddress::withPort(const std::string& address, int port) {
    // Stripping first avoids double brackets: "a:b" and "[a:b]" both give "[a:b]:80" for port 80.
    const std::string bare = host(address);
    const bool ipv6 = bare.find(':') != std::string::npos;
    return (ipv6 ? "[" + bare + "]" : bare) + ":" + std::to_string(port);
}

}  // namespace peer
