/*
 * Fills one pack's cell from the goods that MallController holds under the stored id, and looks
 * them up again when the cell is tapped.
 */
#include "lobby/views/panel/mall/MallVBItem.h"

#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"

MallVBItem::MallVBItem(const MallData& goods) : BaseNode("MallVBItem", LAYOUT_PATH), mallId_(goods.getMallIdText()) {}

void MallVBItem::onLoad() {
    const MallData* goods = MallController::getInstance().getMallData(mallId_);
    // The flag is set after these checks, so a later load can still build; a second build would
    // add another icon.
    if (built_ || !goods || !layout()) return;
    built_ = true;
    MallUIHelper::processMallIcon(layout()->getChildByName("icon"), goods, eng::Size{ICON, ICON});
    BagViewUtils::setText(layout(), "name", goods->getName());
    BagViewUtils::setText(layout(), "price", "￥ " + goods->getPriceText());
    BagViewUtils::onClick(layout(), "back", [this] {
        MallController& mall = MallController::getInstance();
        if (const MallData* pack = mall.getMallData(mallId_)) mall.openBuyAlert(pack->copy());
    });
}
