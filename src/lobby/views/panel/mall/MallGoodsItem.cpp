#include "lobby/views/panel/mall/MallGoodsItem.h"

#include "core/event/EventUtils.h"
#include "core/util/StringUtil.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "names/LobbyEventConfig.h"

MallGoodsItem::MallGoodsItem(const char* clsName, const MallData& goods, const Look& look, Build when)
    : BaseNode(clsName, look.layout, when == Build::NOW),
      mallId_(goods.getMallIdText()),
      look_(look),
      built_(when == Build::NOW) {}

void MallGoodsItem::build() {
    if (built_) return;
    built_ = true;
    loadLayout(false, {});
    // A row on the screen draws now; one still off it draws when it enters.
    if (isRunning()) runOnLoad();
}

const MallData* MallGoodsItem::getData() const {
    return MallController::getInstance().getMallData(mallId_);
}

void MallGoodsItem::onLoad() {
    const MallData* goods = getData();
    eng::Node* root = layout();
    if (!goods || !root) return;
    // The picture is added, not replaced: a row that enters the scene again keeps its own.
    if (!pictured_) MallUIHelper::processMallIcon(root->getChildByName("icon"), goods, look_.icon);
    pictured_ = true;
    BagViewUtils::setText(root, "name", StringUtil::clipString(goods->getName(), look_.nameChars));
    // Whether the row has a limit line is decided once, when it is built.
    limited_ = goods->isLimitGood();
    BagViewUtils::show(root, "limit", limited_);
    if (limited_) BagViewUtils::setText(root, look_.limitText, goods->getLimitDes());
    BagViewUtils::onClick(root, "back", [this] { onTap(); });
    EventUtils::registeEventListener(this, LobbyEventConfig::MALL_GOODS_UPDATE + mallId_, [this](Json&) {
        const MallData* updated = getData();
        if (updated && limited_) BagViewUtils::setText(layout(), look_.limitText, updated->getLimitDes());
        updatePrice();
    });
    updatePrice();
    // The discounted price and the activity's pictures go when the activity ends.
    MallViews::refreshAtActivityEnd(*this, *goods, [this] { updatePrice(); });
}

void MallGoodsItem::onDestroy() {
    EventUtils::removeAllListeners(this);
}

void MallGoodsItem::updatePrice() {
    const MallData* goods = getData();
    eng::Node* root = layout();
    if (!goods || !root) return;
    const bool owned = isOwned(*goods);
    MallViews::showPrices(root, *goods, !owned, {"one/price", "two/price1", "two/price2"}, look_.onePrice,
                          look_.twoPrice);
    showOwned(owned);
    MallUIHelper::processMallLabel(root->getChildByName("label"), goods, look_.label);
    MallUIHelper::processMallCorner(root->getChildByName("right"), goods, look_.corner);
}

void MallGoodsItem::onTap() {
    const MallData* goods = getData();
    if (!goods || isOwned(*goods)) return;
    MallController::getInstance().openGoodDetail(goods);
}
