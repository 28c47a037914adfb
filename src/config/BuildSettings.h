#pragma once

#include <string>

// Secrets that belong to a deployment, not to the source: set when the build is configured.
// Never log them.
struct BuildSettings {
    // The token the log server checks on every upload.
    static const std::string& logUploadToken();
    // The key of the socket transport's cipher.
    static const std::string& socketCipherKey();
    // The "authcode" metadata the gateway expects from this client build.
    static const std::string& gatewayAuthCode();
    // The code the developers' environment switch asks for.
    static const std::string& envSwitchCode();
    // Sent as `white` in the version query while whitelist mode is on.
    static const std::string& whitelistCode();
};
