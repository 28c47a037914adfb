/*
 * Draws one cloth cell and reports taps on it through the callback it was given. The cell does not
 * change its own mark on a tap; its owner does that through setChoosedVisible().
 */
#include "common/views/panel/seting/BgSetItem.h"

#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"

BgSetItem::BgSetItem(const AttiredData& data, int position, TapCallback onTap)
    : BaseNode("BgSetItem", LAYOUT_PATH),
      attiredId_(data.getAttiredId()),
      position_(position),
      onTap_(std::move(onTap)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

// Looks the record up on each call, so the pointer is best used at once and not stored.
AttiredData* BgSetItem::getData() const {
    return AttiredController::getInstance().getAttiredData(attiredId_);
}

void BgSetItem::onLoad() {
    eng::Node* holder = layout() ? layout()->getChildByName("bg") : nullptr;
    if (!holder) return;
    holder->removeAllChildren();
    std::unique_ptr<eng::Node> cloth =
        DisplayUtils::getAttiredNode(std::to_string(attiredId_), eng::Size{WIDTH, HEIGHT}, false);
    cloth->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    holder->addChild(std::move(cloth), 0, "cloth");
    // The holder's box is the cloth's, so the whole picture takes the tap.
    NodeEx::addNodeClick(*holder, [this] {
        // An empty callback is allowed and makes the cell ignore taps.
        if (onTap_) onTap_(*this);
    });
}

// The mark's state lives in the layout node alone: without that node the call has no effect and
// isChoosedVisible() answers false.
void BgSetItem::setChoosedVisible(bool visible) {
    if (eng::Node* mark = layout() ? layout()->getChildByName("choosed") : nullptr) mark->setVisible(visible);
}

bool BgSetItem::isChoosedVisible() const {
    const eng::Node* mark = layout() ? layout()->getChildByName("choosed") : nullptr;
    return mark && mark->isVisible();
}
