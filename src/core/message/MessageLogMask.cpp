#include "core/message/MessageLogMask.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 4> kSecretKeys = {"token", "password", "msgCode", "accessToken"};
constexpr std::string_view kWeChatLogin = "auth.authWeChat";

bool isSecret(const std::string& key, bool weChat) {
    for (std::string_view k : kSecretKeys) {
        if (key == k) return true;
    }
    return weChat && key == "code";
}

void maskInPlace(Json& value, bool weChat, bool top) {
    if (value.is_array()) {
        for (Json& item : value) maskInPlace(item, weChat, false);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, item] : value.items()) {
        if (isSecret(key, weChat && top)) {
            item = MessageLogMask::MASK;
        } else {
            maskInPlace(item, weChat, false);
        }
    }
}

}  // namespace

Json MessageLogMask::mask(const Json& body, const std::string& path) {
    Json out = body;
    maskInPlace(out, path == kWeChatLogin, true);
    return out;
}

std::string MessageLogMask::block(const Json& body, const std::string& path) {
    return mask(body, path).dump(4, ' ', false, Json::error_handler_t::replace);
}
