/*
 * Runs a scene's load and its hooks. The load ends in loadStep, which calls the creator back,
 * while entering and leaving the tree run the subclass hooks at once, with no queued step.
 */
#include "core/view/BaseScene.h"

#include "core/Global.h"

BaseScene::BaseScene(std::string clsName, std::string layoutPath, std::vector<std::string> extraTextures)
    : BaseView(std::move(clsName), std::move(layoutPath), std::move(extraTextures)) {}

void BaseScene::startLoad(bool asyn, std::function<void(BaseScene&)> loadCallBack) {
    loadCallBack_ = std::move(loadCallBack);
    loadLayout(asyn, [this] { loadStep(); });
}

void BaseScene::loadStep() {
    // Cleared first, so isLoading() is already false inside the callback.
    loading_ = false;
    if (auto callback = std::move(loadCallBack_)) tryCall(callback, *this);
}

void BaseScene::enterView() {
    printLog("SCENE", "%s onLoad", getClsName().c_str());
    runOnLoad();
}

void BaseScene::exitView() {
    printLog("SCENE", "%s onDestroy", getClsName().c_str());
    runOnDestroy();
}
