#include "lobby/run.h"

#include "core/manager/SceneManager.h"
#include "lobby/views/panel/bag/BagPanel.h"
#include "lobby/views/scene/UpdateScene.h"

void lobby::run() {
    SceneManager::createSceneClass(UpdateScene::MODULE_PATH,
                                   [](const Json&) { return std::make_unique<UpdateScene>(); });
    BagPanel::registerClass();
}
