#pragma once

// The lobby's answers to the events other areas raise, filed under "LOBBY_CUSTOM_EVENT".
class LobbyEventRegister {
public:
    static constexpr const char* TAG = "LOBBY_CUSTOM_EVENT";
    static void registerListeners();
};
