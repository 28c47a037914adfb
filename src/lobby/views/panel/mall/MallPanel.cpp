/*
 * Turns a tab position into a visible region view. Loading fills the tab list and selects the
 * starting tab; a tap and a request by region id both end in `updateShowBtn`, which marks the tab,
 * keeps its record and hands the region id to `_updateRegion`. That picks one of three views, each
 * made on first use, and `showLayer` swaps it with the one on show. `_showData` has to be set
 * before `_updateRegion` runs, because the desk choice reads the region type from it.
 */
#include "lobby/views/panel/mall/MallPanel.h"

#include <memory>

#include "common/controller/ItemController.h"
#include "core/manager/PanelManager.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallCurrencyFrame.h"
#include "lobby/views/panel/mall/MallDeskRegion.h"
#include "lobby/views/panel/mall/MallNormalRegion.h"
#include "lobby/views/panel/mall/MallRecommandRegion.h"
#include "lobby/views/panel/mall/MallRegionItem.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "record/Record.h"

namespace {

using M = MallController;

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MallPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    options.clearMask = true;
    return options;
}

}  // namespace

// Arguments that give no integer count as 1, and a lower number is raised to 1, so 0 and -3 both
// open the first tab.
MallPanel::MallPanel(const Json& args)
    : BasePanel("MallPanel", optionsFor()), _showType(std::max(1, Record::toInt(args).value_or(1))) {}

void MallPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> { return std::make_unique<MallPanel>(args); });
}

eng::Node* MallPanel::container() const {
    return layout() ? layout()->getChildByName("container") : nullptr;
}

void MallPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    MallViews::addCurrencyBar(root, true);
    BagViewUtils::onClick(root, "top/close", [this] { destroy(); });
    // The tabs have to exist before one is selected, since `updateShowBtn` searches `_items`.
    initRegion();
    updateShowBtn(_showType);
}

void MallPanel::initRegion() {
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("select/list"));
    if (!list) return;
    list->removeAllItems();
    // The list owns the tabs and `_items` only points at them, so the two are emptied together.
    _items.clear();
    list->setItemsMargin(TAB_MARGIN);
    int position = 1;
    for (const Json& record : M::getInstance().ShowRegion()) {
        auto tab = std::make_unique<MallRegionItem>(record, position++, [this](int at) { updateShowBtn(at); });
        _items.push_back(&static_cast<MallRegionItem&>(MallViews::addItem(
            *list, std::move(tab), ListItemExtend::VERTICAL, {MallRegionItem::WIDTH, MallRegionItem::HEIGHT})));
    }
}

void MallPanel::updateShowBtn(int position) {
    bool matched = false;
    for (MallRegionItem* tab : _items) {
        const bool selected = tab->getPosition() == position;
        tab->setSelect(selected);
        if (selected) {
            _showData = tab->getData();
            matched = true;
        }
    }
    // With no tab at this position, the region on show and its record stay as they were.
    if (!matched) return;
    // Positions count from 1 but list items from 0: the tab at position 3 is item 2.
    if (auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("select/list")))
        list->jumpToItem(static_cast<size_t>(position - 1), {0.5f, 0.5f}, {0.5f, 0.5f});
    _updateRegion(Record::integer(_showData, "regionId", -1));
}

void MallPanel::_updateRegion(int regionId) {
    // Selecting the region already on show ends here, so its view is neither swapped nor refilled.
    if (regionId == _regionId) return;
    _regionId = regionId;
    if (regionId == M::MallRegion::RECOMMEND) return _openRecommandLayer();
    const std::optional<int> desk = M::getInstance().getDeskRegion();
    // Either sign is enough for the desk view: the selected record's type, or the controller
    // naming this id as its desk region. A record without a type counts as normal.
    if (Record::integer(_showData, "regionType", M::RegionType::NORMAL) == M::RegionType::DESK ||
        (desk && *desk == regionId))
        return _openDeskLayer();
    _openNormalLayer(regionId);
}

void MallPanel::showLayer(eng::Node& view) {
    // Going from one normal region to another shows the same view again, so the old view is hidden
    // only when it is a different node.
    if (eng::Node* shown = _showLayer.get(); shown && shown != &view) shown->setVisible(false);
    view.setVisible(true);
    _showLayer = view.getRef();
}

void MallPanel::_openRecommandLayer() {
    if (!_recommandLayer && container())
        _recommandLayer = container()->addChild(std::make_unique<MallRecommandRegion>()).getRef();
    if (eng::Node* view = _recommandLayer.get()) showLayer(*view);
}

void MallPanel::_openDeskLayer() {
    if (!_deskLayer && container()) _deskLayer = container()->addChild(std::make_unique<MallDeskRegion>()).getRef();
    if (eng::Node* view = _deskLayer.get()) showLayer(*view);
}

void MallPanel::_openNormalLayer(int regionId) {
    // The container takes ownership of the view and the panel keeps just a reference, by which
    // later calls find it instead of making a second one.
    if (!_normalLayer && container())
        _normalLayer = container()->addChild(std::make_unique<MallNormalRegion>()).getRef();
    auto* view = dynamic_cast<MallNormalRegion*>(_normalLayer.get());
    if (!view) return;
    showLayer(*view);
    view->updateItemsByReionId(regionId);
}

void MallPanel::updateRegion(int regionId) {
    if (regionId == _regionId) return;
    for (MallRegionItem* tab : _items) {
        if (Record::integer(tab->getData(), "regionId", -1) == regionId) {
            _showType = tab->getPosition();
            break;
        }
    }
    // An id no tab carries selects the current tab again, which changes nothing.
    updateShowBtn(_showType);
}
