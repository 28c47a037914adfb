#pragma once

#include <string>

#include "config/PlatformSettings.h"

// The openers of the customer-service pages: the agreement and privacy pages that the login
// panel links to, on the admin web host, and the online customer-service chat page.
class CustomerController {
public:
    static constexpr const char* ADMIN_WEB_HOST = kMatchSettings.gameRuleHost;
    static constexpr const char* USER_AGREEMENT_PATH = "/Home/gameRule/index/title/yhxy";
    static constexpr const char* PRIVACY_PATH = "/Home/gameRule/index/title/ysxy";

    static void openUserUrl();
    static void openPrivteUrl();
    // The host service's chat page, in the system browser (web addresses only).
    static void onlineCustomer();
};
