#include "lobby/views/scene/LobbyScene.h"

LobbyScene::LobbyScene() : BaseScene("LobbyScene", LAYOUT_PATH) {}
