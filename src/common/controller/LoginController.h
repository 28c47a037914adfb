#pragma once

#include <memory>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}
class UserData;

// Logs the player in over the server stream: opens the stream client, picks the login kind on
// every connect, sends the login requests and judges their replies, keeps the saved login record
// per gateway and the current user. One per director; main thread only.
class LoginController {
public:
    static LoginController& getInstance();
    explicit LoginController(eng::Director& director);
    ~LoginController();
    LoginController(const LoginController&) = delete;
    LoginController& operator=(const LoginController&) = delete;

    // Opens the default stream client to the gateway the host service chose; every connect of
    // that client then logs in.
    void startLogin();

    // The logged-in player, or nullptr before the first accepted login of the run.
    UserData* getCurUser() const { return curUser_.get(); }
    // The current user's id; empty before the first accepted login.
    std::string getCurUserID() const;

private:
    // Called on every connect of the stream client.
    void onConnect();

    eng::Director& director_;
    std::unique_ptr<UserData> curUser_;
    // The gateway host and port, fixed at its first use in the run.
    std::string gatewaySuffix_;
};
