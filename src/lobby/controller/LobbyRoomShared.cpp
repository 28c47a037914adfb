/*
 * Helpers through which the room sections read messages and reach the log, the events, the scenes
 * and the panels. The readers fall back to a default when a field is missing, and the panel
 * helpers treat a closing panel as absent.
 */
#include "lobby/controller/LobbyRoomShared.h"

#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/view/BasePanel.h"
#include "core/view/BaseScene.h"
#include "names/LobbyEnums.h"
#include "record/Record.h"

namespace lobby::room {

void log(const std::string& text) {
    // Without a log manager the line is dropped.
    if (LogManager* logs = LogManager::getInstance()) logs->log(text);
}

void raise(const std::string& name, Json data) {
    EventUtils::dispatchEvent(name, std::move(data));
}

const Json& roomOf(const Json& reply) {
    const Json* room = Record::find(reply, "room");
    // The result refers into `reply`, so the message must outlive its use. A `room` that is not an
    // object, such as null, is passed over.
    return room && room->is_object() ? *room : reply;
}

int statusOf(const Json& reply) {
    return Record::integer(reply, "statusCode");
}

int stateOf(const Json& room) {
    return Record::integer(room, "playingState", LobbyEnums::RoomState::CLOSED);
}

std::string runSceneName() {
    BaseScene* scene = SceneManager::getInstance().getRunScene();
    return scene ? scene->getClsName() : "";
}

BasePanel* openPanel(const std::string& clsName) {
    BasePanel* panel = PanelManager::getInstance().getPanel(clsName);
    return panel && !panel->isClosing() ? panel : nullptr;
}

void closePanel(const std::string& clsName) {
    // Asking through openPanel keeps a panel that is already closing from being closed again.
    if (openPanel(clsName)) PanelManager::getInstance().closePanel(clsName);
}

void createPanel(const std::string& modulePath, const Json& args) {
    PanelManager::getInstance().createPanel(modulePath, {}, true, false, args);
}

bool hasClubTarget(const Json& club) {
    return Record::find(club, "clubId") && Record::find(club, "playWayId");
}

}  // namespace lobby::room
