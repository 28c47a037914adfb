#pragma once

#include <map>
#include <string>

#include "core/Json.h"

namespace eng {
class Director;
}

// The player's own record: nickname, binding of phone, identity card and WeChat, first registration. Its screens come
// with the player-services issue, so its replies are only noted for now. One per director (getInstance), main thread
// only.
class UserInfoController {
public:
    static UserInfoController& getInstance();
    explicit UserInfoController(eng::Director& director);

    void processModifyNameTimes(const Json& reply);
    void processBindReward(const Json& reply);
    void processModifyNickName(const Json& reply);
    void processModifyUserInfo(const Json& reply);
    void processPhoneMsgCode(const Json& reply);
    void processBindPhone(const Json& reply);
    void processBindIDCards(const Json& reply);
    void processbindWechat(const Json& reply);
    void processRegister(const Json& reply);
    void openBindPhone();
    // `isSync`: the binding answers a prompt from the server.
    void openWechat(bool isSync);
    void openRegisterPanel();
    void openBindCNID();
    void openBindWechat();

    // The calls this controller has taken so far, by operation name (the lobby's routes
    // reach it before its own screens exist).
    int callsOf(const std::string& operation) const { return calls_.count(operation) ? calls_.at(operation) : 0; }

private:
    void note(const std::string& operation);

    std::map<std::string, int> calls_;
};
