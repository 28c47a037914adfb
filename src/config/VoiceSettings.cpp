/*
 * Serves two build-time credentials as strings, each built once on its first call.
 */
#include "config/VoiceSettings.h"

const std::string& VoiceSettings::appId() {
    static const std::string value = PHZ_VOICE_APP_ID;
    return value;
}

const std::string& VoiceSettings::secretKey() {
    static const std::string value = PHZ_VOICE_SECRET_KEY;
    return value;
}
