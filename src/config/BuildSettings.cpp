#include "config/BuildSettings.h"

const std::string& BuildSettings::logUploadToken() {
    static const std::string token = PHZ_LOG_UPLOAD_TOKEN;
    return token;
}

const std::string& BuildSettings::socketCipherKey() {
    static const std::string key = PHZ_SOCKET_CIPHER_KEY;
    return key;
}
