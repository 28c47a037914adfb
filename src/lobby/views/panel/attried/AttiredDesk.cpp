/*
 * Links a row of table-type buttons, a grid and a detail area. Loading binds the area's buttons,
 * builds the row, then selects the start button; selecting sets showType_ and refills the grid,
 * whose callback ends in updateSelData. A tap on a cell enters the same chain at the grid, so the
 * detail area follows both ways of choosing.
 */
#include "lobby/views/panel/attried/AttiredDesk.h"

#include "common/controller/AttiredController.h"
#include "common/controller/MiniGameController.h"
#include "common/model/AttiredData.h"
#include "common/views/DisplayUtils.h"
#include "core/view/ListItemExtend.h"
#include "engine/ui/ListView.h"
#include "lobby/views/panel/attried/AttiredActions.h"
#include "lobby/views/panel/attried/AttiredDeskBtn.h"
#include "lobby/views/panel/bag/BagViewUtils.h"

// The type argument is ignored, as fillGrid asks for TABLE itself; a start position below 1
// becomes 1.
AttiredDesk::AttiredDesk(int, int startPosition)
    : BaseNode("AttiredDesk", LAYOUT_PATH), startPosition_(startPosition < 1 ? 1 : startPosition) {}

AttiredData* AttiredDesk::getShowData() const {
    return grid_.getShowData();
}

void AttiredDesk::onLoad() {
    eng::Node* area = layout() ? layout()->getChildByName("selData") : nullptr;
    AttiredActions::bind(area, [this] { return getShowData(); });
    BagViewUtils::onClick(area, "btn_show", [this] {
        if (const AttiredData* data = getShowData()) AttiredController::getInstance().openDeskDetailPanel(*data);
    });
    buildButtons();
    // Needs the buttons to exist already, because selectButton checks the position against
    // btnList_.
    selectButton(startPosition_);
}

void AttiredDesk::buildButtons() {
    auto* row = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("btnList")) : nullptr;
    if (!row) return;
    row->setDirection(eng::ScrollView::Direction::HORIZONTAL);
    row->setItemsMargin(5);
    const Json active = MiniGameController::getInstance().getActiveAttiredTagsMap();
    int position = 1;
    for (const CMNEnums::AttiredTableTab& entry : CMNEnums::AttiredTableTypeOpen) {
        // The map is keyed by the type as text. `position` moves on only when a button is built,
        // so if the second of three types is inactive, the first and third get positions 1 and 2.
        if (!active.is_object() || !active.contains(std::to_string(entry.type))) continue;
        auto button = std::make_unique<AttiredDeskBtn>(entry, position++, [this](int at) { selectButton(at); });
        ListItemExtend::extend(*button, ListItemExtend::HORIZONTAL);
        button->setContentSize({AttiredDeskBtn::WIDTH, AttiredDeskBtn::HEIGHT});
        btnList_.push_back(&static_cast<AttiredDeskBtn&>(row->pushBackCustomItem(std::move(button))));
    }
}

// Positions count the shown buttons from 1, whatever table types are hidden before them.
void AttiredDesk::selectButton(int position) {
    // A position out of range leaves the buttons, the type and the grid as they were.
    if (position < 1 || position > static_cast<int>(btnList_.size())) return;
    for (size_t i = 0; i < btnList_.size(); ++i) btnList_[i]->setSelect(static_cast<int>(i) + 1 == position);
    showType_ = btnList_[static_cast<size_t>(position - 1)]->getData().type;
    fillGrid();
}

void AttiredDesk::fillGrid() {
    auto* list = layout() ? dynamic_cast<eng::ListView*>(layout()->getChildByName("list")) : nullptr;
    if (!list) return;
    AttiredController& attire = AttiredController::getInstance();
    const std::vector<AttiredData*> entries = attire.getAttiredDataList(CMNEnums::AttiredType::TABLE, showType_);
    grid_.fill(*list, 2, {322, 214}, entries);
    std::optional<int64_t> shown = attire.getUsingDeskByTableType(showType_);
    // The cloth in use for this type is preferred, then the first in the list; an empty list with
    // none in use passes no id, which hides the detail area.
    if (!shown && !entries.empty()) shown = entries.front()->getAttiredId();
    grid_.showSelect(shown);
}

void AttiredDesk::updateSelData() {
    eng::Node* area = layout() ? layout()->getChildByName("selData") : nullptr;
    const AttiredData* data = grid_.refreshArea(area);
    // Past this point `area` is not null either, since refreshArea gives nothing for a missing
    // area.
    if (!data) return;
    BagViewUtils::setText(area, "name", data->getName());
    BagViewUtils::setText(area, "desc", data->getDetails());
    BagViewUtils::show(area, "time", data->isOwner());
    BagViewUtils::setText(area, "time", "使用期限：" + data->getLeftTimeDesc());
    if (eng::Node* icon = area->getChildByName("icon")) {
        icon->removeAllChildren();
        icon->addChild(DisplayUtils::getAttiredNode(std::to_string(data->getAttiredId()), eng::Size{270, 156}, false),
                       0, "cloth");
    }
}
