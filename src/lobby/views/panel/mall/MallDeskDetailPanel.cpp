/*
 * Previews one table cloth at full size and lets the player step through the others of its table
 * type. The id in showId_ decides what is drawn: updatePrice resolves it through the controller
 * and then sets the prices, description and background. Arrows and taps on the strip both end in
 * select, which moves the frame, index_ and showId_ together. Refreshes of the strip's entries
 * also lead to updatePrice, so it may run many times for the same cloth.
 */
#include "lobby/views/panel/mall/MallDeskDetailPanel.h"

#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/AdaptiveUtil.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/controller/MallController.h"
#include "lobby/model/MallData.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "lobby/views/panel/mall/MallDeskDetailItem.h"
#include "lobby/views/panel/mall/MallUIHelper.h"
#include "lobby/views/panel/mall/MallViews.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = MallDeskDetailPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    options.clearMask = true;
    return options;
}

}  // namespace

MallDeskDetailPanel::MallDeskDetailPanel(const Json& args)
    : BasePanel("MallDeskDetailPanel", optionsFor()), showId_(Record::id(args, "mallId")) {
    // The type is read once here and not changed by later selections; if the controller has no
    // such goods it stays 1.
    if (const MallData* goods = getShowData()) tableType_ = goods->getAttiredTableType();
}

void MallDeskDetailPanel::registerClass() {
    // A second call finds the panel registered and does nothing.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<MallDeskDetailPanel>(args);
    });
}

const MallData* MallDeskDetailPanel::getShowData() const {
    return MallController::getInstance().getMallData(showId_);
}

eng::Node* MallDeskDetailPanel::shop() const {
    return layout() ? layout()->getChildByPath("ui/shop") : nullptr;
}

void MallDeskDetailPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    // The strip comes first because updateBtnShow below works from the index and the entry count
    // that it sets.
    initDeskList();
    BagViewUtils::onClick(root, "ui/topLeft", [this] { destroy(); });
    BagViewUtils::onClick(root, "ui/topRight", [this] {
        fullScreen_ = true;
        BagViewUtils::show(layout(), "ui", false);
    });
    BagViewUtils::onClick(root, "ui/btnPre", [this] { preBg(); });
    BagViewUtils::onClick(root, "ui/btnNext", [this] { nextBg(); });
    updateBtnShow();
    // All three buttons open the same purchase panel for the goods shown; which price was tapped
    // is not passed on.
    for (const char* path : {"one/btn_buy", "two/btn_1", "two/btn_2"})
        BagViewUtils::onClick(shop(), path, [this] { buy(); });
    // The clear layer behind the layout brings the controls back in full-screen mode; the
    // mode itself stays set.
    NodeEx::registerScriptTouchFunc(*this, [this](const std::string& phase, float, float) {
        if (phase == "began") return fullScreen_;
        if (phase == "ended" && fullScreen_) BagViewUtils::show(layout(), "ui", true);
        return false;
    });
}

void MallDeskDetailPanel::buy() {
    if (const MallData* goods = getShowData()) MallController::getInstance().openMallAttiredDetailPanel(*goods);
}

void MallDeskDetailPanel::initDeskList() {
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("ui/list"));
    if (!list) return;
    list->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    list->setContentSize({display().width, STRIP_HEIGHT});
    list->setPosition(display().c_left, display().c_bottom - STRIP_DROP);
    // The list owns the entries and items_ only points at them, so both are emptied together;
    // otherwise items_ would keep pointers to removed entries.
    list->removeAllItems();
    items_.clear();
    index_ = 0;
    const MallData* shown = getShowData();
    // Stays -1 when the goods shown is not among those of the table type; then no entry is framed
    // and the strip is not scrolled.
    int start = -1;
    int position = 1;
    for (const MallData* goods : MallController::getInstance().getMallByTableType(tableType_)) {
        auto entry = std::make_unique<MallDeskDetailItem>(*goods, position, [this](MallDeskDetailItem&) {
            // An entry's refresh redraws what the preview shows, whichever goods that is.
            if (!items_.empty()) updatePrice();
        });
        auto& added = static_cast<MallDeskDetailItem&>(
            MallViews::addItem(*list, std::move(entry), ListItemExtend::HORIZONTAL,
                               {MallDeskDetailItem::WIDTH, MallDeskDetailItem::HEIGHT}));
        // Positions given to entries count from 1, while items_ and index_ count from 0. The click
        // keeps its own copy, because position goes on rising: the third entry has position 3 and
        // selects index 2.
        const int at = position - 1;
        NodeEx::addNodeClick(added, [this, at] {
            if (at != index_) select(at);
        });
        items_.push_back(&added);
        // Comparing pointers is enough here, as both come from the controller's own records.
        if (goods == shown) start = at;
        ++position;
    }
    if (start >= 0) {
        index_ = start;
        items_[static_cast<size_t>(start)]->setSelect(true);
        jumpTo(start);
    }
    if (!items_.empty()) updatePrice();
}

void MallDeskDetailPanel::jumpTo(int index) {
    if (auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("ui/list")))
        list->jumpToItem(static_cast<size_t>(index), {0.5f, 0.5f}, {0.5f, 0.5f});
}

// Expects an index within items_, which it does not check: the arrows test their bounds first and
// a tap carries the index its entry was stored at.
void MallDeskDetailPanel::select(int index) {
    hideAllItems();
    MallDeskDetailItem* entry = items_[static_cast<size_t>(index)];
    entry->setSelect(true);
    index_ = index;
    // Must be set before updatePrice, which finds the goods by this id; set later, the price and
    // background of the previous cloth would be drawn again.
    showId_ = entry->getMallIdText();
    updatePrice();
    updateBtnShow();
}

void MallDeskDetailPanel::preBg() {
    if (index_ <= 0) return;
    // Scrolling goes before selecting because select changes index_. From index 3 both calls get
    // 2; in the reverse order the list would scroll to 1.
    jumpTo(index_ - 1);
    select(index_ - 1);
}

void MallDeskDetailPanel::nextBg() {
    // With no entries the limit is -1, so index 0 already stops here and select is never called on
    // an empty strip.
    if (index_ >= getTotalCount() - 1) return;
    jumpTo(index_ + 1);
    select(index_ + 1);
}

void MallDeskDetailPanel::hideAllItems() {
    for (MallDeskDetailItem* entry : items_) entry->setSelect(false);
}

// With three entries, index 0 shows only the next arrow, 1 shows both and 2 only the previous one.
// With one entry or none, both are hidden.
void MallDeskDetailPanel::updateBtnShow() {
    BagViewUtils::show(layout(), "ui/btnPre", index_ > 0);
    BagViewUtils::show(layout(), "ui/btnNext", index_ < getTotalCount() - 1);
}

void MallDeskDetailPanel::updatePrice() {
    const MallData* goods = getShowData();
    if (!goods || !layout()) return;
    const bool forever = goods->isAttiredForever();
    BagViewUtils::show(shop(), "owner", forever);
    using P = MallUIHelper::PriceType;
    MallViews::showPrices(shop(), *goods, !forever, {"one/btn_buy/price", "two/btn_1/price", "two/btn_2/price"},
                          P::ONE_BUY, P::TWO_BUY);
    BagViewUtils::setText(layout(), "ui/des", goods->getGoodsDesc());
    const MallItemData* gain = goods->getFirstGainItem();
    // Goods without a gained item pass 0 as the attire id.
    updateBg(gain ? gain->getAttiredId() : 0);
}

// bgAttire_ is an optional, so an id of 0 still differs from having built nothing yet. The early
// return keeps repeated price updates from restarting the same cloth's background.
void MallDeskDetailPanel::updateBg(int64_t attiredId) {
    eng::Node* bg = layout() ? layout()->getChildByName("bg") : nullptr;
    if (!bg) return;
    // The cloth shown keeps its animated background; only another one is built anew.
    if (bgAttire_ == attiredId && !bg->getChildren().empty()) return;
    bgAttire_ = attiredId;
    ++bgBuilds_;
    bg->removeAllChildren();
    eng::Node& cloth =
        bg->addChild(DisplayUtils::getAttiredNode(std::to_string(attiredId), std::nullopt, true), 0, "cloth");
    // Some cloths have a child named back; where there is one it is fitted to the screen,
    // otherwise the whole cloth node is.
    eng::Node* back = cloth.getChildByName("back");
    AdaptiveUtil::adaptFillIpad(back ? back : &cloth);
}
