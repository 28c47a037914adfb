/*
 * Shows one cloth of the strip and reports each refresh back through a callback. It keeps only the
 * goods' id text and looks the record up in MallController whenever it is needed, so it holds no
 * pointer to a record. Loading fills the fixed parts once, then registers two listeners, one for
 * the attire and one for the goods, which both lead to updateInfo.
 */
#include "lobby/views/panel/mall/MallDeskDetailItem.h"

#include "common/controller/AttiredController.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "names/LobbyEventConfig.h"

MallDeskDetailItem::MallDeskDetailItem(const MallData& goods, int position, UpdateCallback onUpdate)
    : BaseNode("MallDeskDetailItem", LAYOUT_PATH),
      mallId_(goods.getMallIdText()),
      position_(position),
      onUpdate_(std::move(onUpdate)) {
    // Goods that give no item leave the attire id at 0.
    if (const MallItemData* gain = goods.getFirstGainItem()) attiredId_ = gain->getAttiredId();
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

const MallData* MallDeskDetailItem::getData() const {
    return MallController::getInstance().getMallData(mallId_);
}

void MallDeskDetailItem::onLoad() {
    const MallData* goods = getData();
    eng::Node* root = layout();
    if (!goods || !root) return;
    // Picture, term and name are built on the first load only; the listeners below are registered
    // on every load, since onDestroy removes them all.
    if (!built_) {
        built_ = true;
        if (eng::Node* holder = root->getChildByName("icon")) {
            holder->removeAllChildren();
            auto cloth = DisplayUtils::getAttiredNode(std::to_string(attiredId_), eng::Size{ICON_W, ICON_H}, false);
            cloth->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(std::move(cloth), 0, "cloth");
        }
        const MallItemData* gain = goods->getFirstGainItem();
        BagViewUtils::setText(root, "time", gain ? gain->getUseTime() : std::string());
        BagViewUtils::setText(root, "name", goods->getName());
    }
    // The id is part of the event name, so only a change of this very cloth reaches the entry.
    EventUtils::registeEventListener(this, "CMN_ATTIRED_ATTRIRED_UPDATE" + std::to_string(attiredId_),
                                     [this](Json&) { updateInfo(); });
    EventUtils::registeEventListener(this, LobbyEventConfig::MALL_GOODS_UPDATE + mallId_,
                                     [this](Json&) { updateInfo(); });
    updateInfo();
    MallViews::refreshAtActivityEnd(*this, *goods, [this] { updateInfo(); });
}

void MallDeskDetailItem::onDestroy() {
    EventUtils::removeAllListeners(this);
}

// Ownership is asked for afresh each time, and the callback runs after the badge is set, so the
// receiver sees the entry already up to date.
void MallDeskDetailItem::updateInfo() {
    BagViewUtils::show(layout(), "owner", AttiredController::getInstance().checkIsForever(attiredId_));
    if (onUpdate_) tryCall(onUpdate_, *this);
}

void MallDeskDetailItem::setSelect(bool selected) {
    BagViewUtils::show(layout(), "select", selected);
}

// The visible frame is itself the selection state; no separate flag has to be kept in step with
// it.
bool MallDeskDetailItem::isSelected() const {
    return BagViewUtils::isShown(layout(), "select");
}
