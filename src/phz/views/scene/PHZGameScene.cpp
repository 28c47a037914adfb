#include "phz/views/scene/PHZGameScene.h"

#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/view/BaseNode.h"
#include "core/view/ViewRegistry.h"
#include "phz/constant/EventIndex.h"

PHZGameScene::PHZGameScene() : BaseScene(CLS_NAME) {}

void PHZGameScene::onLoad() {
    EventUtils::registeAllListeners(GAME_EVENT, {EventUtils::createEventCustomListener(
                                                    phz::eventIdx::EVENT_SENDINFO, [this](Json&) { settlmentOut(); })});
}

void PHZGameScene::onDestroy() {
    EventUtils::removeAllListeners(GAME_EVENT);
}

bool PHZGameScene::addLayer(const std::string& modulePath, const char* name, int order) {
    std::unique_ptr<BaseNode> layer = ViewRegistry::createNode(modulePath);
    if (!layer) return false;
    removeChildByName(name);
    addChild(std::move(layer), order, name);
    return true;
}

bool PHZGameScene::addUILayer(const std::string& modulePath) {
    return addLayer(modulePath, UI_LAYER, UI_LAYER_ORDER);
}

void PHZGameScene::clearUILayer() {
    removeChildByName(UI_LAYER);
}

std::optional<std::string> PHZGameScene::getUILayerClsName() const {
    const auto* layer = dynamic_cast<const BaseView*>(getChildByName(UI_LAYER));
    if (!layer) return std::nullopt;
    return layer->getClsName();
}

bool PHZGameScene::addReplayUI(const std::string& modulePath) {
    return addLayer(modulePath, REPLAY_UI, REPLAY_ORDER);
}

void PHZGameScene::removeReplayUI() {
    removeChildByName(REPLAY_UI);
}

void PHZGameScene::settlmentOut() {
    removeChildByName(SETTLEMENT);
}
