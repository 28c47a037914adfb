/*
 * Hands out values fixed at build time; each accessor builds its string on the first call and then
 * returns a reference to that same static object, so no call copies it.
 */
#include "config/BuildSettings.h"

const std::string& BuildSettings::logUploadToken() {
    static const std::string token = PHZ_LOG_UPLOAD_TOKEN;
    return token;
}

const std::string& BuildSettings::socketCipherKey() {
    static const std::string key = PHZ_SOCKET_CIPHER_KEY;
    return key;
}

const std::string& BuildSettings::gatewayAuthCode() {
    static const std::string value = PHZ_GATEWAY_AUTHCODE;
    return value;
}

const std::string& BuildSettings::envSwitchCode() {
    static const std::string value = PHZ_ENV_SWITCH_CODE;
    return value;
}

const std::string& BuildSettings::whitelistCode() {
    static const std::string value = PHZ_WHITELIST_CODE;
    return value;
}
