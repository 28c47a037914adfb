#pragma once

#include "core/Json.h"

class MessageCenter;

// The rule editor's controller; of it the room creation is here: the request with the server
// form of the chosen rules and its answer, which hands the created room to the lobby.
class ClubSetRulesPanelController {
public:
    static ClubSetRulesPanelController& getInstance();

    // Files the `room_create` answer under the club's handler group.
    static void registerHandlers(MessageCenter& center);

    void sendCreateRoom(const Json& serverForm);
    void processCreateRoom(const Json& reply);
};
