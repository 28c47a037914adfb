#include "core/view/BaseScene.h"

#include "core/Global.h"

BaseScene::BaseScene(std::string clsName, std::string layoutPath, std::vector<std::string> extraTextures)
    : clsName_(std::move(clsName)), layoutPath_(std::move(layoutPath)), extraTextures_(std::move(extraTextures)) {
    setName(clsName_);
}

void BaseScene::startLoad(bool asyn, std::function<void(BaseScene&)> loadCallBack) {
    loadCallBack_ = std::move(loadCallBack);
    if (layoutPath_.empty()) {
        loadStep();
        return;
    }
    layout_.load(*this, layoutPath_, asyn, extraTextures_, [this] { loadStep(); });
}

void BaseScene::loadStep() {
    loading_ = false;
    if (auto callback = std::move(loadCallBack_)) tryCall(callback, *this);
}

void BaseScene::onWidgetEnter() {
    printLog("SCENE", "%s onLoad", clsName_.c_str());
    tryCall([this] { onLoad(); });
}

void BaseScene::onWidgetExit() {
    layout_.release();
    printLog("SCENE", "%s onDestroy", clsName_.c_str());
    tryCall([this] { onDestroy(); });
}
