/*
 * Keeps a cloth's id rather than its data and looks the data up when needed. Loading builds the
 * picture, hides the selection mark, listens for the cloth's update event and refreshes; the event
 * later runs the same refresh. Whoever created the item learns of each refresh through the
 * callback, which first runs during load.
 */
#include "lobby/views/panel/attried/AttiredDeskDetailItem.h"

#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

AttiredDeskDetailItem::AttiredDeskDetailItem(const AttiredData& data, int position, UpdateCallback onUpdate)
    : BaseNode("AttiredDeskDetailItem", LAYOUT_PATH),
      attiredId_(data.getAttiredId()),
      position_(position),
      onUpdate_(std::move(onUpdate)) {
    setAnchorPoint({0, 0});
    setContentSize({WIDTH, HEIGHT});
}

// Looked up afresh on each call; callers treat null as a cloth without data.
AttiredData* AttiredDeskDetailItem::getData() const {
    return AttiredController::getInstance().getAttiredData(attiredId_);
}

// The id in the tag keeps cloths apart, so removing by tag in onDestroy leaves the listeners of
// other cloths.
std::string AttiredDeskDetailItem::tag() const {
    return "AttiredDeskDetailItem" + std::to_string(attiredId_);
}

void AttiredDeskDetailItem::onLoad() {
    if (eng::Node* holder = layout() ? layout()->getChildByName("icon") : nullptr) {
        holder->removeAllChildren();
        std::unique_ptr<eng::Node> cloth =
            DisplayUtils::getAttiredNode(std::to_string(attiredId_), eng::Size{350, 164}, false);
        cloth->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        holder->addChild(std::move(cloth), 0, "cloth");
    }
    BagViewUtils::setText(layout(), "name", getData() ? getData()->getName() : std::string());
    setSelect(false);
    EventUtils::registeEventListener(tag(), "CMN_ATTIRED_ATTRIRED_UPDATE" + std::to_string(attiredId_),
                                     [this](Json&) { refresh(); });
    refresh();
}

void AttiredDeskDetailItem::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void AttiredDeskDetailItem::refresh() {
    const AttiredData* data = getData();
    const bool owned = data && data->isOwner();
    BagViewUtils::show(layout(), "use", data && data->isUseing());
    // Missing data counts as not owned: the lock shows and the time does not.
    BagViewUtils::show(layout(), "owner", !owned);
    BagViewUtils::show(layout(), "time", owned);
    BagViewUtils::show(layout(), "timeBack", owned);
    // `owned` implies that `data` is not null, so it can be read here.
    if (owned) BagViewUtils::setText(layout(), "time", data->isForever() ? "永久" : "剩余：" + data->getLeftTimeDesc());
    if (onUpdate_) onUpdate_(*this);
}

void AttiredDeskDetailItem::setSelect(bool selected) {
    BagViewUtils::show(layout(), "select", selected);
}
