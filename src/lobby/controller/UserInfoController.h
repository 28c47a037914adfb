#pragma once

#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// The player's own record: nickname, binding of phone, identity card and WeChat, first registration.
// This client shows no screens for them: each reply and request that reaches the controller is
// only logged.
// One per director (getInstance), main thread only.
class UserInfoController : public Service<UserInfoController> {
public:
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

private:
    void note(const std::string& operation);
};
