#pragma once

#include <string>

#include "common/views/KeptAlert.h"
#include "core/Json.h"

// The login controller's alerts: the failed re-login and the lost network (both kept until the
// code closes them), and the alerts that end the run with a restart: a kick for a new client
// version, the account logged in elsewhere, a refused login. Main thread only.
class LoginAlerts {
public:
    LoginAlerts() = default;
    LoginAlerts(const LoginAlerts&) = delete;
    LoginAlerts& operator=(const LoginAlerts&) = delete;

    void openLoginFailed();
    void closeFailedAlert();
    void openNetErrorAlert();
    void closeNetErrorAlert();
    bool isFailedAlertOpen() const { return failedAlert_.isOpen(); }
    bool isNetErrorAlertOpen() const { return netErrorAlert_.isOpen(); }

    // `CORE_GRPC_CLIENT_KICK`: a kick meant for this client's project and platform.
    void onKick(const Json& push);
    // The account logged in on another device.
    void processReLogin(const Json& push);
    // A login reply that refuses the login: the stream stops and the reply's text is shown.
    void refuseLogin(const Json& reply);

private:
    bool kickIsForMe(const Json& push) const;
    void endWithAlert(const std::string& text, const std::string& button);

    KeptAlert failedAlert_;
    KeptAlert netErrorAlert_;
};
