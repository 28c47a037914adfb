#pragma once

#include <string>

#include "config/VoiceSettings.h"

namespace gme {

// The voice constants. The application id and the secret key are settings of the edition;
// the lengths agree with the hint texts, which name one second and sixty seconds.
struct Consts {
    static constexpr const char* TAG = "GME";
    static const std::string& SDK_APP_ID() { return VoiceSettings::appId(); }
    static const std::string& SECRET_KEY() { return VoiceSettings::secretKey(); }
    static constexpr int MIN_LENGTH = 1000;
    static constexpr int MAX_LENGTH = 60000;
    // Keeps a kept message a whole second under the engine's own limit, so that the engine
    // never cuts one short without the player seeing why.
    static constexpr int MAX_MODIFIER = 1000;
    static constexpr const char* DIR = "voice/";
    static constexpr int CANCEL_REASON_MANUAL = 1;
    static constexpr int CANCEL_REASON_LESS_MIN = 2;
    static constexpr int CANCEL_REASON_MORE_MAX = 3;
};

}  // namespace gme

using GMEConsts = gme::Consts;
