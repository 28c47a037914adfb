#pragma once

// The lobby's server-message routes, registered once with the message center under the handler
// group "lobby": each reply or push of a lobby path reaches the controller operation that takes
// it. The routes decide nothing; status codes are the operations' business.
class LobbyWatcher {
public:
    static constexpr const char* GROUP = "lobby";
    static void registerHandlers();
};
