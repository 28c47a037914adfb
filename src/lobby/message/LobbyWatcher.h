#pragma once

class MessageCenter;

// Files the lobby's room messages with the message center under the handler group "lobby": the
// seat, ready, leave, kick, vote, location and deal messages go to the room controller.
class LobbyWatcher {
public:
    static constexpr const char* GROUP = "lobby";
    static void registerHandlers(MessageCenter& center);
};
