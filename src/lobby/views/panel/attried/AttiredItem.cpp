/*
 * Builds a grid cell around a cosmetic's id and re-reads the record from the controller whenever
 * its badges are drawn. Loading binds the tap, draws picture and badges, then subscribes to the
 * update event for that id. A cell can be handed another cosmetic through updateData, which moves
 * the subscription along with the id.
 */
#include "lobby/views/panel/attried/AttiredItem.h"

#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

namespace {

bool isDesk(const AttiredData& data) {
    return data.getType() == CMNEnums::AttiredType::TABLE;
}

eng::Size cellOf(bool desk) {
    return desk ? eng::Size{322, 214} : eng::Size{188, 188};
}

}  // namespace

AttiredItem::AttiredItem(const AttiredData& data, int position, TapCallback onTap)
    : BaseNode("AttiredItem", isDesk(data) ? DESK_LAYOUT : HEAD_LAYOUT),
      attiredId_(data.getAttiredId()),
      desk_(isDesk(data)),
      position_(position),
      onTap_(std::move(onTap)) {
    setAnchorPoint({0, 0});
    setContentSize(cellOf(desk_));
}

AttiredData* AttiredItem::getData() const {
    return AttiredController::getInstance().getAttiredData(attiredId_);
}

std::string AttiredItem::tag() const {
    // The separator keeps tags apart: id 1 at position 23 gives "1_23", id 12 at position 3 gives
    // "12_3".
    return "AttiredItem" + std::to_string(attiredId_) + "_" + std::to_string(position_);
}

void AttiredItem::onLoad() {
    BagViewUtils::onClick(layout(), "back", [this] {
        if (onTap_) onTap_(*this);
    });
    drawIcon();
    updateInfo();
    setSelect(false);
    listen();
}

void AttiredItem::onDestroy() {
    EventUtils::removeAllListeners(tag());
}

void AttiredItem::listen() {
    EventUtils::registeEventListener(tag(), "CMN_ATTIRED_ATTRIRED_UPDATE" + std::to_string(attiredId_),
                                     [this](Json&) { updateInfo(); });
}

void AttiredItem::drawIcon() {
    eng::Node* holder = layout() ? layout()->getChildByName("icon") : nullptr;
    if (!holder) return;
    // A reused cell calls this again, so the previous picture has to go first or the two would
    // stack.
    holder->removeAllChildren();
    const eng::Size size = desk_ ? eng::Size{290, 186} : eng::Size{150, 150};
    holder->addChild(DisplayUtils::getAttiredNode(std::to_string(attiredId_), size, false), 0, "attire");
}

void AttiredItem::updateInfo() {
    const AttiredData* data = getData();
    // With no record both badges are hidden, so an unknown cosmetic doesn't appear locked.
    BagViewUtils::show(layout(), "use", data && data->isUseing());
    BagViewUtils::show(layout(), "lock", data && !data->isOwner());
}

void AttiredItem::setSelect(bool selected) {
    BagViewUtils::show(layout(), "select", selected);
}

void AttiredItem::updateData(const AttiredData& data, int position) {
    // Must run before the id and position change: tag() is built from both, and the old
    // registration could no longer be found afterwards. desk_ and the layout stay as constructed,
    // so the new data should be of the same kind.
    EventUtils::removeAllListeners(tag());
    attiredId_ = data.getAttiredId();
    position_ = position;
    drawIcon();
    updateInfo();
    listen();
}
