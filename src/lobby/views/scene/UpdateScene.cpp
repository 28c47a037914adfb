#include "lobby/views/scene/UpdateScene.h"

#include "core/manager/SceneManager.h"

UpdateScene::UpdateScene() : BaseScene("UpdateScene", LAYOUT_PATH) {}

void UpdateScene::onLoad() {
    SceneManager& scenes = SceneManager::getInstance();
    scenes.addMaskKeyBackScene(getClsName());
    scenes.updateSafeArea();
}
