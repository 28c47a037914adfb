#include "lobby/controller/JumpController.h"

#include <algorithm>
#include <cctype>

#include "common/views/DisplayUtils.h"
#include "core/Json.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "lobby/config/LobbyEnums.h"
#include "lobby/config/LobbyEventConfig.h"

namespace {

void log(const std::string& text) {
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

void openWeb(const Json& jump) {
    const Json address = jump.value("url", Json());
    if (!address.is_string() || address.get<std::string>().empty()) return;
    const std::string url = address.get<std::string>();
    if (!JumpController::isWebAddress(url)) {
        log("jump refused: not a web address");
        return;
    }
    DisplayUtils::openRnWebview(url);
}

// `mallRegion` as a number; an absent or non-numeric one opens the mall at its default region.
void openMall(const Json& jump) {
    Json data = Json::object();
    const Json region = jump.value("mallRegion", Json());
    if (region.is_number()) {
        data["mallRegion"] = region;
    } else if (region.is_string()) {
        const std::string text = region.get<std::string>();
        const Json parsed = Json::parse(text, nullptr, false);
        if (!text.empty() && parsed.is_number()) data["mallRegion"] = parsed;
    }
    EventUtils::dispatchEvent(LobbyEventConfig::LOBBY_EVT_OPENSHOPPANEL, data);
}

int intField(const Json& jump, const char* key) {
    const Json value = jump.value(key, Json());
    return value.is_number_integer() ? value.get<int>() : -1;
}

}  // namespace

bool JumpController::isWebAddress(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

void JumpController::jumpToModel(const std::string& descriptor) {
    if (descriptor.empty()) return;
    const Json jump = Json::parse(descriptor, nullptr, false);
    if (!jump.is_object()) return;
    const int type = intField(jump, "jumpType");
    if (type == LobbyEnums::jumpType::WEB) {
        openWeb(jump);
        return;
    }
    if (type != LobbyEnums::jumpType::MODEL) return;
    if (intField(jump, "jumpModel") == LobbyEnums::jumpModel::MALL) openMall(jump);
}
