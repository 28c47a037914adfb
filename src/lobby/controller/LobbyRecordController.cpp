#include "lobby/controller/LobbyRecordController.h"

#include <stdexcept>

#include "core/debug/LogManager.h"
#include "engine/core/Director.h"

LobbyRecordController& LobbyRecordController::getInstance() {
    eng::Director* director = eng::Director::getInstance();
    if (!director) throw std::logic_error("LobbyRecordController needs a director");
    return director->service<LobbyRecordController>();
}

const Json LobbyRecordController::SHOW_TYPE = Json::array({
    {{"name", "所有战绩"}, {"games", {"tosk", "phz", "pdk", "vxhzmj", "vxzzmj", "csmj", "xq"}}},
    {{"name", "跑胡子"}, {"games", {"phz", "tosk"}}},
    {{"name", "跑得快"}, {"games", {"pdk"}}},
    {{"name", "红中麻将"}, {"games", {"vxhzmj"}}},
    {{"name", "转转麻将"}, {"games", {"vxzzmj"}}},
    {{"name", "象棋"}, {"games", {"xq"}}},
});

LobbyRecordController::LobbyRecordController(eng::Director& director) {
    if (director.findService<LobbyRecordController>()) throw std::logic_error("singleton mode");
}

void LobbyRecordController::note(const std::string& operation) {
    ++calls_[operation];
    if (LogManager* logs = LogManager::getInstance()) logs->log("LobbyRecordController." + operation);
}

void LobbyRecordController::processLobbyRecord(const Json&) {
    note("processLobbyRecord");
}

void LobbyRecordController::processReplayGame(const Json&) {
    note("processReplayGame");
}

void LobbyRecordController::sendReplayGame(const Json&, const Json&) {
    note("sendReplayGame");
}

void LobbyRecordController::openLobbyRecord() {
    note("openLobbyRecord");
}

void LobbyRecordController::openPlaybackPanel(const RoomRecordData&) {
    note("openPlaybackPanel");
}
