/*
 * Holds a position in a list of cloth ids and keeps the strip, arrows, overlay and background in
 * step with it. The first cloth fixes the table type, the type gives the strip, and selectIndex
 * moves on from there, for arrows and strip alike. index_ and showData_ must change together: the
 * first drives the strip and arrows, the second the data, buttons and background. The cells belong
 * to the list view; listItems_ only points at them.
 */
#include "lobby/views/panel/attried/AttiredDeskDetailPanel.h"

#include <algorithm>

#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "common/views/DisplayUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/attried/AttiredActions.h"
#include "lobby/views/panel/attried/AttiredDeskDetailItem.h"
#include "lobby/views/panel/bag/BagViewUtils.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = AttiredDeskDetailPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_1;
    options.clearMask = true;
    return options;
}

}  // namespace

// showData_ has to be set before the body runs, which looks the cloth up through it; if none is
// found, tableType_ stays 0.
AttiredDeskDetailPanel::AttiredDeskDetailPanel(const Json& args)
    : BasePanel("AttiredDeskDetailPanel", optionsFor()), showData_(Record::int64(args, "attiredId", -1)) {
    if (const AttiredData* data = getShowData()) tableType_ = data->getTableType();
}

void AttiredDeskDetailPanel::registerClass() {
    // A repeated call does nothing, so the first registration stands.
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> {
        return std::make_unique<AttiredDeskDetailPanel>(args);
    });
}

AttiredData* AttiredDeskDetailPanel::getShowData() const {
    return AttiredController::getInstance().getAttiredData(showData_);
}

void AttiredDeskDetailPanel::onLoad() {
    eng::Node* root = layout();
    if (!root) return;
    BagViewUtils::onClick(root, "ui/topLeft", [this] { destroy(); });
    BagViewUtils::onClick(root, "ui/topRight", [this] { setFullScreen(true); });
    BagViewUtils::onClick(root, "ui/btnPre", [this] { selectIndex(index_ - 1); });
    BagViewUtils::onClick(root, "ui/btnNext", [this] { selectIndex(index_ + 1); });
    AttiredActions::bind(root->getChildByPath("ui/attired"), [this] { return getShowData(); });
    // The clear layer behind the layout brings a hidden overlay back.
    NodeEx::registerScriptTouchFunc(*this, [this](const std::string& phase, float, float) {
        // Gives true only while the overlay is hidden, so the layer claims a touch just then.
        if (phase == "began") return fullScreen_;
        if (phase == "ended" && fullScreen_) setFullScreen(false);
        return false;
    });
    buildStrip();
    // Comes after the strip, which fills dataList_ and index_ for the arrows to read.
    updateArrows();
    refreshOverlay();
}

void AttiredDeskDetailPanel::buildStrip() {
    auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("ui/list"));
    if (!list) return;
    const float width = display().width;
    list->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    list->setContentSize({width, STRIP_HEIGHT});
    list->setPosition(display().c_left, display().c_bottom);
    const std::vector<AttiredData*> entries =
        AttiredController::getInstance().getAttiredDataList(CMNEnums::AttiredType::TABLE, tableType_);
    int position = 0;
    for (const AttiredData* data : entries) {
        dataList_.push_back(data->getAttiredId());
        if (data->getAttiredId() == showData_) index_ = position;
        auto item = std::make_unique<AttiredDeskDetailItem>(*data, position++, [this](AttiredDeskDetailItem& target) {
            // Both tests are needed: a cloth missing from the list leaves index_ at 0, where the
            // position alone would match the first cell although another cloth is shown.
            if (target.getPosition() == index_ && target.getAttiredId() == showData_) refreshOverlay();
        });
        ListItemExtend::extend(*item, ListItemExtend::HORIZONTAL);
        item->setContentSize({AttiredDeskDetailItem::WIDTH, AttiredDeskDetailItem::HEIGHT});
        AttiredDeskDetailItem& added = static_cast<AttiredDeskDetailItem&>(list->pushBackCustomItem(std::move(item)));
        listItems_.push_back(&added);
        // The cell's position is copied into the lambda; a tap at the current position does
        // nothing.
        BagViewUtils::onClick(added.layout(), "icon", [this, at = added.getPosition()] {
            if (at != index_) selectIndex(at);
        });
    }
    const auto shown = std::find(dataList_.begin(), dataList_.end(), showData_);
    if (shown == dataList_.end()) return;  // a cloth not in the list: nothing marked, position 0
    listItems_[static_cast<size_t>(index_)]->setSelect(true);
    list->jumpToItem(static_cast<size_t>(index_), {0.5f, 0.5f}, {0.5f, 0.5f});
}

void AttiredDeskDetailPanel::selectIndex(int index) {
    // Stepping past either end does nothing, so the list does not wrap round.
    if (index < 0 || index >= getTotalCount()) return;
    index_ = index;
    showData_ = dataList_[static_cast<size_t>(index)];
    for (AttiredDeskDetailItem* item : listItems_) item->setSelect(item->getPosition() == index);
    if (auto* list = dynamic_cast<eng::ListView*>(layout()->getChildByPath("ui/list"))) {
        list->jumpToItem(static_cast<size_t>(index), {0.5f, 0.5f}, {0.5f, 0.5f});
    }
    refreshOverlay();
    updateArrows();
}

void AttiredDeskDetailPanel::updateArrows() {
    BagViewUtils::show(layout(), "ui/btnPre", index_ > 0);
    // With 3 cloths, index 2 gives 2 < 2 and hides the next arrow; an empty list gives 0 < -1, so
    // both arrows are hidden.
    BagViewUtils::show(layout(), "ui/btnNext", index_ < getTotalCount() - 1);
}

void AttiredDeskDetailPanel::refreshOverlay() {
    const AttiredData* data = getShowData();
    AttiredActions::refresh(layout()->getChildByPath("ui/attired"), data);
    // A cloth without data counts as not owned: the text is made visible but stays empty.
    const bool owned = data && data->isOwner();
    BagViewUtils::show(layout(), "ui/des", !owned);
    BagViewUtils::show(layout(), "ui/bg", !owned);
    BagViewUtils::setText(layout(), "ui/des", data ? data->getDetails() : std::string());
    drawBackground();
}

// The shown cloth with its animation, scaled to cover the screen.
void AttiredDeskDetailPanel::drawBackground() {
    eng::Node* holder = layout()->getChildByName("bg");
    if (!holder) return;
    holder->removeAllChildren();
    std::unique_ptr<eng::Node> cloth = DisplayUtils::getAttiredNode(std::to_string(showData_), std::nullopt, true);
    // The larger ratio wins so that neither side falls short: a display 1624 wide and 1000 high
    // gives 1 for the width and 1.33 for the height, and the cloth is scaled by 1.33.
    const float scale = std::max(display().height / 750.f, display().width / 1624.f);
    eng::Node* picture = cloth->getChildByName("back");
    // A cloth with a `back` picture and no `effect` is scaled on that picture alone, any other as
    // a whole node.
    if (picture && !cloth->getChildByName("effect")) {
        picture->setScale(scale);
    } else {
        cloth->setScale(scale);
    }
    holder->addChild(std::move(cloth), 0, "cloth");
}

void AttiredDeskDetailPanel::setFullScreen(bool full) {
    fullScreen_ = full;
    // The background's holder hangs outside `ui`, so the cloth stays visible while the strip,
    // arrows and buttons go together.
    BagViewUtils::show(layout(), "ui", !full);
}
