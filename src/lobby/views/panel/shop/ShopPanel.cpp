#include "lobby/views/panel/shop/ShopPanel.h"

#include <algorithm>

#include "common/controller/ItemController.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/ShopController.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "lobby/views/panel/shop/ShopBtnListItem.h"
#include "lobby/views/panel/shop/ShopItem.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = ShopPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    return options;
}

}  // namespace

ShopPanel::ShopPanel(const Json& args)
    : BasePanel("ShopPanel", optionsFor()), showType_(std::max(1, Record::toInt(args).value_or(1))) {}

ShopPanel::~ShopPanel() = default;

void ShopPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> { return std::make_unique<ShopPanel>(args); });
}

std::string ShopPanel::countTag() const {
    return getClsName() + std::to_string(ItemController::VB_ID);
}

void ShopPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "close", [this] { destroy(); });
    if (auto* list = dynamic_cast<eng::ListView*>(root->getChildByName("btnList"))) {
        list->setItemsMargin(TAB_MARGIN);
        int position = 1;
        for (const ShopController::ShowType& type : ShopController::SHOW_TYPE()) {
            auto tab = std::make_unique<ShopBtnListItem>(type, position++, [this](int at) { updateShowBtn(at); });
            tabs_.push_back(&static_cast<ShopBtnListItem&>(MallViews::addItem(
                *list, std::move(tab), ListItemExtend::VERTICAL, {ShopBtnListItem::WIDTH, ShopBtnListItem::HEIGHT})));
        }
    }
    updateShowBtn(showType_);
    updateCount();
    EventUtils::registeEventListener(countTag(),
                                     std::string(ItemController::ITEM_CHANGE) + std::to_string(ItemController::VB_ID),
                                     [this](Json&) { updateCount(); });
}

void ShopPanel::onDestroy() {
    EventUtils::removeAllListeners(countTag());
}

void ShopPanel::updateShowBtn(int position) {
    const ShopBtnListItem* chosen = nullptr;
    for (ShopBtnListItem* tab : tabs_) {
        tab->setSelect(tab->getPosition() == position);
        if (tab->getPosition() == position) chosen = tab;
    }
    if (!chosen) return;
    showType_ = position;
    auto* grid = dynamic_cast<eng::ListView*>(layout()->getChildByName("shopList"));
    if (!grid) return;
    MallViews::resetGrid(*grid, ROW_COUNT);
    const std::vector<const ShopData*> goods =
        ShopController::getInstance().getShopListByType(chosen->getData().saleTypeID);
    for (const ShopData* shop : goods)
        MallViews::addItem(*grid, std::make_unique<ShopItem>(*shop), ListItemExtend::GRID,
                           {ShopItem::WIDTH, ShopItem::HEIGHT});
    BagViewUtils::show(layout(), "noItem", goods.empty());
}

void ShopPanel::updateCount() {
    BagViewUtils::setText(layout(), "vb/count",
                          std::to_string(ItemController::getInstance().getItemCount(ItemController::VB_ID)));
}
