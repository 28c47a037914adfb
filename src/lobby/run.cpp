#include "lobby/run.h"

#include "core/manager/ResManager.h"
#include "core/manager/SceneManager.h"
#include "lobby/views/panel/update/UpdatePanel.h"
#include "lobby/views/scene/UpdateScene.h"

void lobby::run() {
    ResManager::getInstance().addResMap("lobby.TextureMap");
    SceneManager::createSceneClass(UpdateScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<UpdateScene>(); });
    UpdatePanel::registerClass();
}
