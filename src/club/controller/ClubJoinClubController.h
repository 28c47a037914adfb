#pragma once

#include <string>

#include "core/Json.h"

class MessageCenter;

// Joining rooms by number: the room keypad, the `room_join` request and its answer, which hands
// a joined room to the lobby. Every join of the client goes through `sendJoin`. Holds no
// state; main thread only.
class ClubJoinClubController {
public:
    static ClubJoinClubController& getInstance();

    // Files the `room_join` answer under the club's handler group.
    static void registerHandlers(MessageCenter& center);
    // The lobby's join entry: CLUB_EVENT_OPEN_JOIN_ROOM opens the room keypad.
    static void registerListeners();

    void openJoinRoom();
    void sendJoin(const std::string& code);
    void processJoin(const Json& reply);
};
