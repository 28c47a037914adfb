#include "lobby/controller/UserInfoController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

UserInfoController::UserInfoController(eng::Director& director) : Service(director) {}

void UserInfoController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("UserInfoController." + operation);
}

void UserInfoController::processModifyNameTimes(const Json&) {
    note("processModifyNameTimes");
}

void UserInfoController::processBindReward(const Json&) {
    note("processBindReward");
}

void UserInfoController::processModifyNickName(const Json&) {
    note("processModifyNickName");
}

void UserInfoController::processModifyUserInfo(const Json&) {
    note("processModifyUserInfo");
}

void UserInfoController::processPhoneMsgCode(const Json&) {
    note("processPhoneMsgCode");
}

void UserInfoController::processBindPhone(const Json&) {
    note("processBindPhone");
}

void UserInfoController::processBindIDCards(const Json&) {
    note("processBindIDCards");
}

void UserInfoController::processbindWechat(const Json&) {
    note("processbindWechat");
}

void UserInfoController::processRegister(const Json&) {
    note("processRegister");
}

void UserInfoController::openBindPhone() {
    note("openBindPhone");
}

void UserInfoController::openWechat(bool) {
    note("openWechat");
}

void UserInfoController::openRegisterPanel() {
    note("openRegisterPanel");
}

void UserInfoController::openBindCNID() {
    note("openBindCNID");
}

void UserInfoController::openBindWechat() {
    note("openBindWechat");
}
