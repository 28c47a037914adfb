#pragma once

#include <string>

// A self-signed certificate for 127.0.0.1 and localhost with its private key, both PEM,
// made on the spot for TLS tests against the peer.
struct PeerCertificate {
    std::string certPem;
    std::string keyPem;

    // Throws std::runtime_error when OpenSSL refuses.
    static PeerCertificate make();
};
