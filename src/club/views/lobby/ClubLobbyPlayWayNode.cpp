/*
 * Builds the floor rows once, in the constructor, and afterwards only repaints them. The list view
 * owns the rows; buttons_ holds plain pointers to the floor rows, while the selected row and the
 * create row are kept as node references. A click on a floor runs the row's tap(), whose listener
 * leads to onTap, which repaints through selectPlayWay and then hands the floor to the lobby
 * controller.
 */
#include "club/views/lobby/ClubLobbyPlayWayNode.h"

#include "club/ClubLocalize.h"
#include "club/controller/ClubLobbyController.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/lobby/ListButton.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

ClubLobbyPlayWayNode::ClubLobbyPlayWayNode(const Json& props)
    : BaseNode("ClubLobbyPlayWayNode", LAYOUT_PATH), club_(Record::object(props, "club")) {
    setAnchorPoint({0, 0});
    if (!layout()) return;
    growWithScreen();
    addFloorRows();
    addCreateRow();
    if (ListButton* shown = selectPlayWay(Record::id(props, "playWayId"))) selectedItem_ = shown->getRef();
}

eng::ListView* ClubLobbyPlayWayNode::listView() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "list"));
}

ListButton* ClubLobbyPlayWayNode::selectedItem() const {
    return static_cast<ListButton*>(selectedItem_.get());
}

ListButton* ClubLobbyPlayWayNode::addRow() const {
    return static_cast<ListButton*>(addRow_.get());
}

void ClubLobbyPlayWayNode::growWithScreen() {
    const float extra = ClubLayout::getInstance().incrementHeight();
    if (extra <= 0) return;
    for (const char* name : {"bg", "list"}) {
        eng::Node* node = layout()->getChildByName(name);
        if (!node) continue;
        const eng::Size s = node->getContentSize();
        node->setContentSize({s.width, s.height + extra});
    }
    // The list's origin is its lower edge: it moves down by half of what it grew.
    if (eng::Node* list = layout()->getChildByName("list")) list->setPositionY(list->getPositionY() - extra / 2);
}

void ClubLobbyPlayWayNode::addFloorRows() {
    eng::ListView* list = listView();
    if (!list) return;
    list->setBounceEnabled(true);
    list->setInertiaScrollEnabled(true);
    int number = 0;
    for (const Json& floor : Record::list(club_, "playWays")) {
        if (!floor.is_object()) continue;
        // The number goes up only for entries that are objects, so a skipped one leaves no gap:
        // floor, null, floor gives rows 1 and 2.
        auto& row = static_cast<ListButton&>(list->pushBackCustomItem(std::make_unique<ListButton>(floor, ++number)));
        buttons_.push_back(&row);
        row.addEventListener([this](ListButton& tapped) { onTap(tapped); });
        ClubAddClickNoSwallowComponent::run(row, list, [ref = row.getRef()] {
            if (auto* item = static_cast<ListButton*>(ref.get())) item->tap();
        });
    }
}

void ClubLobbyPlayWayNode::addCreateRow() {
    eng::ListView* list = listView();
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    // Admin rights come from the live club and not from the record in club_; a club that the
    // manager does not find gets no create row.
    if (!list || !club || !club->isAdmin()) return;
    auto& row = static_cast<ListButton&>(
        list->pushBackCustomItem(std::make_unique<ListButton>(ClubLocalize::format("新增${playWayAlias}"))));
    // The row is kept out of buttons_, so selectPlayWay neither matches it nor falls back to it.
    addRow_ = row.getRef();
    ClubAddClickNoSwallowComponent::run(row, list,
                                        [club = club_] { ClubLobbyController::getInstance().showCreatePlayWay(club); });
}

// Goes through all floor rows, so one at most ends up selected: with duplicate ids the first match
// wins and the later ones are unselected. An unknown id first clears every row and then selects
// the front one.
ListButton* ClubLobbyPlayWayNode::selectPlayWay(const std::string& playWayId) {
    ListButton* result = nullptr;
    for (ListButton* row : buttons_) {
        if (!result && row->playWayId() == playWayId) {
            row->selected();
            result = row;
        } else {
            row->unselected();
        }
    }
    if (!result && !buttons_.empty()) {
        result = buttons_.front();
        result->selected();
    }
    return result;
}

void ClubLobbyPlayWayNode::onTap(ListButton& row) {
    if (&row == selectedItem()) return;
    // Stored before the repaint and the controller call, so a further tap on this row already
    // stops at the test above.
    selectedItem_ = row.getRef();
    selectPlayWay(row.playWayId());
    if (const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId")))
        ClubLobbyController::getInstance().changePlayWay(*club, row.playWay());
}
