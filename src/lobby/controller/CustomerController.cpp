#include "lobby/controller/CustomerController.h"

#include "common/controller/HostController.h"
#include "common/views/DisplayUtils.h"

void CustomerController::openUserUrl() {
    DisplayUtils::openRnWebview(std::string(ADMIN_WEB_HOST) + USER_AGREEMENT_PATH);
}

void CustomerController::openPrivteUrl() {
    DisplayUtils::openRnWebview(std::string(ADMIN_WEB_HOST) + PRIVACY_PATH);
}

void CustomerController::onlineCustomer() {
    if (const HostController* hosts = HostController::find())
        DisplayUtils::openNormalWebview(hosts->getOnlineCustomerUrl());
}
