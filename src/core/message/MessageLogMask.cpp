#include "core/message/MessageLogMask.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/message/JsonText.h"

namespace {

// A player's location record and identity-card number are as private as a credential: the log
// file may be uploaded. A store receipt proves a payment and is spent by whoever presents it
// first.
constexpr std::array<std::string_view, 7> kSecretKeys = {"token",    "password",    "msgCode", "accessToken",
                                                         "location", "receiptData", "idCard"};
// Top-level fields that are secret only in the body of one message: the code of a WeChat
// login or binding, the SMS verification code of a phone top-up and the phone code that
// dismisses a club.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSecretTopKeys = {{
    {"auth.authWeChat", "code"},
    {"player.bindWechat", "code"},
    {"item.usePhoneRechargeItem", "messages"},
    {"club.dismissClub", "verifyCode"},
}};

std::string_view topSecretOf(const std::string& path) {
    for (const auto& [messagePath, key] : kSecretTopKeys) {
        if (path == messagePath) return key;
    }
    return {};
}

bool isSecret(const std::string& key, std::string_view topKey) {
    for (std::string_view k : kSecretKeys) {
        if (key == k) return true;
    }
    return !topKey.empty() && key == topKey;
}

void maskInPlace(Json& value, std::string_view topKey, bool top) {
    if (value.is_array()) {
        for (Json& item : value) maskInPlace(item, topKey, false);
        return;
    }
    if (!value.is_object()) return;
    for (auto& [key, item] : value.items()) {
        if (isSecret(key, top ? topKey : std::string_view())) {
            item = MessageLogMask::MASK;
        } else {
            maskInPlace(item, topKey, false);
        }
    }
}

// The log's copy of a record: masked as it is written, cut at a size a log line can carry,
// and indented no deeper than a readable record goes, so a huge or deep reply costs the log
// no more than that.
std::string boundedText(const Json& body, const std::string& path, int indent) {
    const std::string_view topKey = topSecretOf(path);
    JsonText::Bounds bounds;
    bounds.maxBytes = MessageLogMask::kMaxLoggedBytes;
    bounds.maxIndentLevels = MessageLogMask::kMaxIndentLevels;
    bounds.hide = [topKey](const std::string& key, bool top) {
        return isSecret(key, top ? topKey : std::string_view());
    };
    bounds.hidden = MessageLogMask::MASK;
    return JsonText::dump(body, indent, bounds);
}

}  // namespace

Json MessageLogMask::mask(const Json& body, const std::string& path) {
    Json out = body;
    maskInPlace(out, topSecretOf(path), true);
    return out;
}

std::string MessageLogMask::block(const Json& body, const std::string& path) {
    return boundedText(body, path, 4);
}

std::string MessageLogMask::line(const Json& body, const std::string& path) {
    return boundedText(body, path, -1);
}
