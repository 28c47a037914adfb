#include "phz/views/bar/TuoGuanLayout.h"

#include "core/ext/NodeEx.h"
#include "engine/core/Director.h"
#include "engine/core/LayerColor.h"
#include "engine/core/TouchDispatcher.h"
#include "phz/round/PHZNamespace.h"
#include "phz/round/controller/PHZGameController.h"

namespace phz {

TuoGuanLayout::TuoGuanLayout() : BaseNode("TuoGuanLayout", LAYOUT_PATH) {
    setName("TuoGuanLayout");
}

void TuoGuanLayout::onLoad() {
    if (eng::Node* btn = layout() ? layout()->getChildByPath("node/btn") : nullptr) NodeEx::addNodeClick(*btn, cancel);
}

void TuoGuanLayout::cancel() {
    if (PHZNamespace* ns = PHZNamespace::find(); ns && ns->gameplayCtl) ns->gameplayCtl->cancelTrusteeship();
}

void TuoGuanLayout::setTuoguan(bool on) {
    on ? showTuoguan() : hideTuoguan();
}

// A replay shows the recorded trustee as it was, but nothing there can end it: the cancel button
// and the touch catcher that asks the server belong to a live table only.
void TuoGuanLayout::showTuoguan() {
    setVisible(true);
    const bool live = !isReplay();
    if (eng::Node* btn = layout() ? layout()->getChildByPath("node/btn") : nullptr) btn->setVisible(live);
    if (!live) {
        removeChildByName(MASK);
    } else if (!hasMask()) {
        addMask();
    }
}

bool TuoGuanLayout::isReplay() {
    const PHZNamespace* ns = PHZNamespace::find();
    return ns && ns->gameplayCtl && ns->gameplayCtl->getGameData().getIsReplay();
}

void TuoGuanLayout::hideTuoguan() {
    setVisible(false);
    removeChildByName(MASK);
}

// A clear layer over the whole screen, below the overlay's own nodes: no touch passes it to the
// table, and the start of every touch asks to end trustee.
void TuoGuanLayout::addMask() {
    eng::Director* d = eng::Director::getInstance();
    const eng::Size s = d ? d->getVisibleSize() : eng::Size{};
    auto mask = std::make_unique<eng::LayerColor>(eng::Color4B{0, 0, 0, 0}, s.width, s.height);
    mask->setPosition(convertToNodeSpace({0, 0}));
    eng::LayerColor& ref = addChild(std::move(mask), -1, MASK);
    eng::TouchListener l;
    l.swallowTouches = true;
    l.onTouchBegan = [](const eng::Touch&) {
        cancel();
        return true;
    };
    if (d) (void)d->getTouchDispatcher().addListener(ref, std::move(l));
}

}  // namespace phz
