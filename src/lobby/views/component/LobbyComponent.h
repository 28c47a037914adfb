#pragma once

class LobbySceneBase;

// A component of a home scene: built with the scene (its static `run` appends it to the scene's
// list), loaded after the scene's own set-up and destroyed with the scene.
class LobbyComponent {
public:
    explicit LobbyComponent(LobbySceneBase& lobby) : lobby(lobby) {}
    virtual ~LobbyComponent() = default;
    virtual void onLoad() = 0;
    virtual void onDestroy() = 0;

protected:
    LobbySceneBase& lobby;
};
