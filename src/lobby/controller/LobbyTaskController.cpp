#include "lobby/controller/LobbyTaskController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

LobbyTaskController::LobbyTaskController(eng::Director& director) : Service(director) {}

void LobbyTaskController::note(const std::string& operation) {
    if (LogManager* logs = LogManager::getInstance()) logs->log("LobbyTaskController." + operation);
}

void LobbyTaskController::processGetTasks(const Json&) {
    note("processGetTasks");
}

void LobbyTaskController::processGetAwards(const Json&) {
    note("processGetAwards");
}

void LobbyTaskController::requestGetTasks() {
    note("requestGetTasks");
}

bool LobbyTaskController::isAllReceive() {
    note("isAllReceive");
    return true;
}

void LobbyTaskController::finishShareTask(const Json&, const Json&) {
    note("finishShareTask");
}

void LobbyTaskController::cancelTaskFinish() {
    note("cancelTaskFinish");
}

void LobbyTaskController::requestGetAwards(const Json&) {
    note("requestGetAwards");
}

void LobbyTaskController::updateAllTasks(const Json&) {
    note("updateAllTasks");
}
