/*
 * Asks whether to quit and keeps a reference to the open question in a per-director service.
 * showAlert() reads that slot to choose between opening and closing, and close() empties it, so
 * createSlot() has to run first. Cancel, the corner button, a tap outside and a second request all
 * end in close(), while OK calls DeviceManager::exitGame().
 */
#include "common/views/common/AlertExit.h"

#include "common/config/ResConfig.h"
#include "core/ext/NodeEx.h"
#include "core/manager/DeviceManager.h"
#include "core/manager/SceneManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/util/Service.h"
#include "engine/core/LayerColor.h"

namespace {

// The exit alert open on a director's screen, if any.
struct LiveAlert {
    eng::NodeRef live;
};

eng::NodeRef& liveAlert() {
    return currentService<LiveAlert>().live;
}

}  // namespace

void AlertExit::createSlot(eng::Director& director) {
    director.createService<LiveAlert>();
}

AlertExit::AlertExit()
    : BaseNode("AlertExit", std::string(ResConfig::COMMON_LAYOUT_PATH) + "layout_common_alert_exit") {
    auto shade = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 255}, display().width, display().height);
    // Opacity 178 of 255 replaces the colour's full alpha, giving about 70 percent black.
    shade->setOpacity(kMaskAlpha);
    shade->setPosition(display().c_left, display().c_bottom);
    eng::LayerColor& added = addChild(std::move(shade), -1, "shade");
    NodeEx::registerScriptTouchFunc(
        added, [this](const std::string& phase, float x, float y) { return onShadeTouch(phase, x, y); }, true);
}

AlertExit* AlertExit::getLiveAlert() {
    return static_cast<AlertExit*>(liveAlert().get());
}

void AlertExit::showAlert() {
    if (AlertExit* open = getLiveAlert()) {
        open->close();
        return;
    }
    auto alert = std::make_unique<AlertExit>();
    eng::Node* layer = SceneManager::getInstance().getExitAlertNode();
    // Without a layer the unparented alert is freed by its unique_ptr and the slot stays empty.
    if (!layer) return;
    liveAlert() = layer->addChild(std::move(alert)).getRef();
}

void AlertExit::close() {
    // Emptied before destroy(), so a showAlert() right after opens a new alert; the comparison
    // keeps an instance from clearing a slot that refers to another.
    if (getLiveAlert() == this) liveAlert() = {};
    destroy();
}

void AlertExit::onLoad() {
    // The layout's buttons register their own touch listeners as they enter, after this
    // hook; binding a frame later puts the click hooks in front of them.
    scheduleOnce([this](float) { bindButtons(); }, 0).release();
}

void AlertExit::bindButtons() {
    eng::Node* root = layout();
    if (!root) return;
    if (eng::Node* ok = root->getChildByName("btn_ok")) NodeEx::addNodeClick(*ok, [] { DeviceManager::exitGame(); });
    for (const char* name : {"btn_cancel", "close"}) {
        if (eng::Node* button = root->getChildByName(name)) NodeEx::addNodeClick(*button, [this] { close(); });
    }
}

bool AlertExit::onShadeTouch(const std::string& phase, float x, float y) {
    // The press is accepted wherever it lands and only the release point counts, so a press
    // outside that ends inside the box leaves the alert open.
    if (phase == "began") return true;
    if (phase != "ended") return false;
    eng::Node* root = layout();
    if (root && !root->getCascadeBoundingBox().containsPoint({x, y})) close();
    return false;
}
