#pragma once

#include <functional>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"

namespace eng {
class Director;
}

// Runs the first-login flow (the register panel or the queue of binding pop-ups, then the first
// mail, task and activity requests) and enters the private-room lobby scene. Stateless; its
// listeners are registered by `registerListeners` when the lobby starts. Main thread only.
class LobbyController : public Service<LobbyController> {
public:
    static constexpr const char* TAG = "LobbyController";
    static constexpr const char* SCENE_PATH = "lobby.views.scene.LobbyScene";
    static constexpr const char* BG_PATH = "lobby.views.bg.LobbyBg";

    explicit LobbyController(eng::Director& director);

    static void registerListeners();

    void processFirstLogin();
    void openBindPanel();
    // LOBBY_EVT_ENTERLOBBY {callback, keepPanel}.
    void enterLobby(const Json& event);

    // Enters a home scene (landscape, the scene with its background, the backed-up panels
    // restored) and then runs the event's callback; when a scene of that class is shown
    // already, `whenShown` runs and then the callback, and nothing is rebuilt.
    static void enterHomeScene(const Json& event, const std::string& clsName, const std::string& scenePath,
                               const std::string& bgPath, const std::function<void()>& whenShown = {});
};
