#include "core/message/MessageLogMask.h"

#include <array>
#include <string_view>

#include "core/message/JsonText.h"

namespace {

// A player's location record is as private as a credential: the log file may be uploaded.
constexpr std::array<std::string_view, 5> kSecretKeys = {"token", "password", "msgCode", "accessToken", "location"};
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

bool hasSecret(const Json& value, bool weChat, bool top) {
    if (value.is_array()) {
        for (const Json& item : value) {
            if (hasSecret(item, weChat, false)) return true;
        }
        return false;
    }
    if (!value.is_object()) return false;
    for (const auto& [key, item] : value.items()) {
        if (isSecret(key, weChat && top) || hasSecret(item, weChat, false)) return true;
    }
    return false;
}

std::string blockOf(const Json& value) {
    return JsonText::dump(value, 4);
}

}  // namespace

Json MessageLogMask::mask(const Json& body, const std::string& path) {
    Json out = body;
    maskInPlace(out, path == kWeChatLogin, true);
    return out;
}

std::string MessageLogMask::block(const Json& body, const std::string& path) {
    // Most bodies hold no secret; they are printed without a copy.
    if (!hasSecret(body, path == kWeChatLogin, true)) return blockOf(body);
    return blockOf(mask(body, path));
}

std::string MessageLogMask::line(const Json& body, const std::string& text, const std::string& path) {
    if (!hasSecret(body, path == kWeChatLogin, true)) return text;
    return JsonText::dump(mask(body, path));
}
