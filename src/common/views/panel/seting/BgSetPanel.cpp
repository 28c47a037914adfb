/*
 * Lists the owned cloths of one table type and passes the player's choice to the attire
 * controller. onLoad() starts listening for desk updates and then fills the list; a tap runs
 * choose(), which only sends the request. The answer comes back as an event to onAttiredDesk(),
 * which closes the dialog. items_ and current_ point at cells that the list owns.
 */
#include "common/views/panel/seting/BgSetPanel.h"

#include "common/config/AttiredEnums.h"
#include "common/controller/AttiredController.h"
#include "common/model/AttiredData.h"
#include "common/views/panel/seting/BgSetItem.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ListItemExtend.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions optionsFor() {
    PanelOptions options;
    options.layoutPath = BgSetPanel::LAYOUT_PATH;
    options.panelType = PanelManager::PANEL_TYPE_LV_2;
    options.clearMask = true;
    return options;
}

}  // namespace

// Arguments without a table type fall back to ZIPAI.
BgSetPanel::BgSetPanel(const Json& args)
    : BasePanel("BgSetPanel", optionsFor()),
      tableType_(Record::integer(args, "tableType", CMNEnums::AttiredTableType::ZIPAI)) {}

void BgSetPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& args) -> std::unique_ptr<BasePanel> { return std::make_unique<BgSetPanel>(args); });
}

void BgSetPanel::onLoad() {
    EventUtils::registeEventListener(this, "CMN_ATTIRED_UPDATE_DESK", [this](Json& event) { onAttiredDesk(event); });
    if (eng::Node* close = layout() ? layout()->getChildByName("close") : nullptr) {
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    }
    fillList();
}

void BgSetPanel::onDestroy() {
    // The listener captures this panel, so it must not outlive it.
    EventUtils::removeAllListeners(this);
}

void BgSetPanel::fillList() {
    auto* list = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
    if (!list) return;
    list->setLayoutType(eng::Layout::Type::GRID);
    list->setRowCount(ROW_COUNT);
    list->setItemsMargin(CELL_GAP);
    // Room around the cells for the mark, which stands out of its cell.
    list->setPadding(CELL_PADDING, CELL_PADDING, CELL_PADDING, CELL_PADDING);
    AttiredController& attire = AttiredController::getInstance();
    // Empty when no worn cloth is known; then no cell is marked and current_ stays null.
    const std::optional<int64_t> worn = attire.getUsingDeskByTableType(tableType_);
    int position = 0;
    for (const AttiredData* data : attire.getAttiredDataList(CMNEnums::AttiredType::TABLE, tableType_, true)) {
        auto cell = std::make_unique<BgSetItem>(*data, position++, [this](BgSetItem& tapped) { choose(tapped); });
        ListItemExtend::extend(*cell, ListItemExtend::GRID);
        // Set after extend(), so the cell enters the list at 310 by 168 whatever extend() did to
        // its size.
        cell->setContentSize({BgSetItem::WIDTH, BgSetItem::HEIGHT});
        auto& added = static_cast<BgSetItem&>(list->pushBackCustomItem(std::move(cell)));
        // Hides the mark explicitly, so the cell does not depend on how the layout was drawn.
        added.setChoosedVisible(false);
        if (worn && added.getAttiredId() == *worn) {
            added.setChoosedVisible(true);
            current_ = &added;
        }
        items_.push_back(&added);
    }
}

// The tapped cell is not marked yet: the mark waits for the server, and a refusal leaves none.
void BgSetPanel::choose(BgSetItem& cell) {
    // Must come before current_ moves on, while it still points at the marked cell. Tapping the
    // worn cloth also clears its mark and sends the request again.
    if (current_) current_->setChoosedVisible(false);
    current_ = &cell;
    AttiredController::getInstance().changeUserAttired(cell.getAttiredId());
}

void BgSetPanel::onAttiredDesk(const Json& event) {
    const Json data = event.value("data", Json::object());
    // Compared as JSON values: a missing table type reads as null and a text one stays text, so
    // neither matches the number and the dialog stays open.
    if (data.is_object() && data.value("tableType", Json()) == Json(tableType_)) destroy();
}
