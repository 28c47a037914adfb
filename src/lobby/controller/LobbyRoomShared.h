#pragma once

#include <string>

#include "core/Json.h"

class BasePanel;

// What the room controller's sections share: the room a message is about, its status and
// state, the events they raise and the panels they open and close. Main thread only.
namespace lobby::room {

// The class names of the waiting room and of the club's lobby, as the panel stack knows them.
inline constexpr const char* kRoomPanel = "RoomPanel";
inline constexpr const char* kClubLobbyPanel = "ClubLobbyPanel";

void log(const std::string& text);
void raise(const std::string& name, Json data = nullptr);
// The room of a message is its `room` when it has one, else the message itself.
const Json& roomOf(const Json& reply);
int statusOf(const Json& reply);
// The room's `playingState`; a room without one counts as closed.
int stateOf(const Json& room);
// The class name of the running scene, "" without one.
std::string runSceneName();
// The open panel of that class, unless it is closing.
BasePanel* openPanel(const std::string& clsName);
void closePanel(const std::string& clsName);
// Opens the panel of that module path asynchronously, a singleton, with its arguments.
void createPanel(const std::string& modulePath, const Json& args = nullptr);
// A club record that names the club and its play way to go back to.
bool hasClubTarget(const Json& club);

}  // namespace lobby::room
