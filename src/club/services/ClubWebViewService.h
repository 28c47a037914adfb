#pragma once

#include <optional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

// The keys that name the club's help pages.
namespace clubServiceType {
inline constexpr const char* HINT_CREATE_AND_JOIN_CLUB = "HINT_CREATE_AND_JOIN_CLUB";
inline constexpr const char* HINT_CLUB_INFO_SETTING = "HINT_CLUB_INFO_SETTING";
inline constexpr const char* HINT_CLUB_LOBBY = "HINT_CLUB_LOBBY";
inline constexpr const char* HINT_MEMBER_INFO = "HINT_MEMBER_INFO";
inline constexpr const char* HINT_PLAY_WAY_SETTING = "HINT_PLAY_WAY_SETTING";
inline constexpr const char* HINT_CLUB_RECORDS = "HINT_CLUB_RECORDS";
inline constexpr const char* HINT_PARTNER_GROUP = "HINT_PARTNER_GROUP";
inline constexpr const char* HINT_ANYTHING = "HINT_ANYTHING";
}  // namespace clubServiceType

// Opens the web pages behind the club screens' help buttons on NAVI_TO_SERVICE
// {serviceType, params}. The help host is a setting. A free address (HINT_ANYTHING) opens
// only when it is an absolute http or https address: anything else (file:, javascript:, a
// relative path) is logged and refused. One per director; main thread only.
class ClubWebViewService : public Service<ClubWebViewService> {
public:
    static constexpr const char* LISTENER_TAG = "CLUB_WEB_VIEW_EVENT";
    static constexpr const char* HELP_PATH = "/Client/Help/index?category=";

    void setHelpHost(std::string host) { helpHost_ = std::move(host); }
    const std::string& getHelpHost() const { return helpHost_; }

    void registerListener();
    // The address a service type opens, or nullopt (logged) when it opens none.
    std::optional<std::string> pageFor(const std::string& serviceType, const Json& params) const;
    void naviToService(const Json& data);

    static bool isWebAddress(const std::string& address);

private:
    std::string helpHost_;
};
