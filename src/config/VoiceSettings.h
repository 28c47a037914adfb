#pragma once

#include <string>

// The voice engine's credentials: settings of the edition, set when the build is configured.
// The secret key only ever goes into the engine's authorisation call; never log it.
struct VoiceSettings {
    static const std::string& appId();
    static const std::string& secretKey();
};
