#include "lobby/controller/MailController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

MailController::MailController(eng::Director& director) : Service(director) {}

void MailController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("MailController." + operation);
}

void MailController::processMailListData(const Json&) {
    note("processMailListData");
}

void MailController::processMailRewardList(const Json&) {
    note("processMailRewardList");
}

void MailController::processReceiveMails(const Json&) {
    note("processReceiveMails");
}

void MailController::processReadyMails(const Json&) {
    note("processReadyMails");
}

void MailController::processDelMails(const Json&) {
    note("processDelMails");
}

void MailController::processUpdateMailList(const Json&) {
    note("processUpdateMailList");
}

void MailController::processUpdateMailRewardList(const Json&) {
    note("processUpdateMailRewardList");
}

void MailController::processSendMail(const Json&) {
    note("processSendMail");
}

void MailController::sendGetMailList() {
    note("sendGetMailList");
}
