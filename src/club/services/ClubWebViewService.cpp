/*
 * Turns a NAVI_TO_SERVICE event into a web page shown through the React Native bridge. The
 * listener hands the event's data to naviToService, which takes out the service type and asks
 * pageFor for an address; without an address nothing opens. Help pages are built on the stored
 * help host, so setHelpHost has to run before the first help request, while a free address arrives
 * in the event itself. Both kinds must pass isWebAddress first.
 */
#include "club/services/ClubWebViewService.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "club/config/ClubEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "engine/core/Director.h"
#include "sdk/rn/ReactNativeUtil.h"

namespace {

constexpr const char* kTag = "ClubWebViewService";

// The number becomes the category in the help address: HINT_CLUB_RECORDS opens the help host
// followed by "/Client/Help/index?category=6". HINT_ANYTHING has no entry because pageFor answers
// it before searching here.
constexpr std::array<std::pair<const char*, int>, 7> kCategories = {{
    {clubServiceType::HINT_CREATE_AND_JOIN_CLUB, 1},
    {clubServiceType::HINT_CLUB_LOBBY, 2},
    {clubServiceType::HINT_MEMBER_INFO, 3},
    {clubServiceType::HINT_CLUB_INFO_SETTING, 4},
    {clubServiceType::HINT_PLAY_WAY_SETTING, 5},
    {clubServiceType::HINT_CLUB_RECORDS, 6},
    {clubServiceType::HINT_PARTNER_GROUP, 7},
}};

// The unsigned char parameter matters: std::tolower is undefined for negative values, which the
// bytes of non-ASCII text can be where char is signed.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void ClubWebViewService::registerListener() {
    EventUtils::registeEventListener(LISTENER_TAG, clubEventConfig::NAVI_TO_SERVICE, [](Json& event) {
        getInstance().naviToService(event.value("data", Json::object()));
    });
}

bool ClubWebViewService::isWebAddress(const std::string& address) {
    const std::string text = lower(address);
    for (const char* scheme : {"http://", "https://"}) {
        const std::string prefix(scheme);
        // A host must follow the scheme, and no blank or control character may appear.
        if (text.rfind(prefix, 0) == 0 && text.size() > prefix.size() && text[prefix.size()] != '/')
            return std::none_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    }
    return false;
}

std::optional<std::string> ClubWebViewService::pageFor(const std::string& serviceType, const Json& params) const {
    if (serviceType == clubServiceType::HINT_ANYTHING) {
        // Parameters that are no text become an empty address, which the check below refuses like
        // any other bad one.
        const std::string address = params.is_string() ? params.get<std::string>() : std::string();
        if (isWebAddress(address)) return address;
        printLog(kTag, "Refused to open an address that is not an absolute http(s) address");
        return std::nullopt;
    }
    for (const auto& [type, category] : kCategories) {
        if (serviceType != type) continue;
        // The setter takes any text, so the host is checked at each use. HELP_PATH brings its own
        // leading slash.
        if (!isWebAddress(helpHost_)) {
            printLog(kTag, "No help host is set; %s not opened", type);
            return std::nullopt;
        }
        return helpHost_ + HELP_PATH + std::to_string(category);
    }
    printLog(kTag, "Unknown service type is %s", serviceType.c_str());
    return std::nullopt;
}

void ClubWebViewService::naviToService(const Json& data) {
    // A missing or non-text type ends up in pageFor's unknown-type log instead of throwing from
    // the JSON access.
    const std::string type = data.is_object() && data.contains("serviceType") && data["serviceType"].is_string()
                                 ? data["serviceType"].get<std::string>()
                                 : std::string();
    const auto page = pageFor(type, data.is_object() ? data.value("params", Json()) : Json());
    if (!page) return;
    ReactNativeUtil::showWebView({Json{{"uri", *page}}, [](const Json& retValue, const Json&) {
                                      if (retValue.is_string() && !retValue.get<std::string>().empty())
                                          DisplayUtils::showToast(retValue.get<std::string>());
                                  }});
}
