/*
 * Lists the player's clubs and turns a tap or a button press into a request to other club code.
 * The params are read once in the constructor; onLoad then expands the labels, connects the
 * buttons and builds a row for each club object. A row calls back into select, which sends the
 * club's id as an event and closes the panel; join does the same with its own event. create goes
 * to the create-club controller and leaves the closing to a callback.
 */
#include "club/views/panels/ClubClubListInLobbyPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubCreateClubController.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "club/views/panels/ClubClubListItemInLobby.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubClubListInLobbyPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

ClubClubListInLobbyPanel::ClubClubListInLobbyPanel(const Json& params)
    : BasePanel("ClubClubListInLobbyPanel", options()),
      clubs_(Record::list(params, "clubs")),
      isCanCreateClub_(Record::asBool(Record::field(params, "isCanCreateClub"))),
      defaultClubId_(Record::toInt64(Record::field(params, "defaultClubId"))) {}

void ClubClubListInLobbyPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubClubListInLobbyPanel>(params); });
}

eng::ListView* ClubClubListInLobbyPanel::listView() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "bg.listView"));
}

// The list view owns the rows, so they are looked up in it at each call instead of being stored.
// Items of another type are skipped, and a missing list gives an empty vector.
std::vector<ClubClubListItemInLobby*> ClubClubListInLobbyPanel::rows() const {
    std::vector<ClubClubListItemInLobby*> out;
    if (eng::ListView* list = listView()) {
        for (eng::Node* item : list->getItems())
            if (auto* row = dynamic_cast<ClubClubListItemInLobby*>(item)) out.push_back(row);
    }
    return out;
}

void ClubClubListInLobbyPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    bindButtons();
    buildRows();
}

void ClubClubListInLobbyPanel::bindButtons() {
    eng::Node* bg = clubGetChildByRoute(layout(), "bg");
    // A hidden button gets no click handler. With isCanCreateClub_ true, btnJoin and btnCreate
    // show and btnJoin2 hides; with false, only btnJoin2 stays beside btnCancel.
    const auto button = [bg](const char* name, bool shown, std::function<void()> fn) {
        eng::Node* node = clubGetChildByRoute(bg, name);
        if (!node) return;
        node->setVisible(shown);
        if (shown) NodeEx::addNodeClick(*node, std::move(fn));
    };
    button("btnCancel", true, [this] { destroy(); });
    button("btnJoin", isCanCreateClub_, [this] { join(); });
    button("btnCreate", isCanCreateClub_, [this] { create(); });
    button("btnJoin2", !isCanCreateClub_, [this] { join(); });
}

void ClubClubListInLobbyPanel::buildRows() {
    eng::ListView* list = listView();
    if (!list) return;
    list->setItemsMargin(ROW_GAP);
    const eng::NodeRef self = getRef();
    for (const Json& club : clubs_) {
        if (!club.is_object()) continue;
        auto row = std::make_unique<ClubClubListItemInLobby>(club, list, [self](ClubClubListItemInLobby& tapped) {
            if (auto* panel = static_cast<ClubClubListInLobbyPanel*>(self.get())) panel->select(tapped);
        });
        // The test for a default comes first because two empty optionals compare equal: without
        // it, a missing default would mark every club whose id cannot be read. With default 7 and
        // clubs 5 and 7, only the second row is marked.
        row->setSelected(defaultClubId_ && Record::toInt64(Record::field(club, "clubId")) == defaultClubId_);
        list->pushBackCustomItem(std::move(row));
    }
}

void ClubClubListInLobbyPanel::select(ClubClubListItemInLobby& row) {
    for (ClubClubListItemInLobby* other : rows()) other->setSelected(other == &row);
    // The id is read before destroy, since the row belongs to the list inside this panel.
    EventUtils::dispatchEvent(CLUB_EVENT_REQUEST_ENTER_CLUB, Json{{"clubId", Record::field(row.club(), "clubId")}});
    destroy();
}

void ClubClubListInLobbyPanel::join() {
    EventUtils::dispatchEvent(CLUB_EVENT_REQUEST_OPEN_JOIN_CLUB);
    destroy();
}

void ClubClubListInLobbyPanel::create() {
    // This limit is asked for at the press, unlike isCanCreateClub_, which was fixed at opening.
    if (!ClubManager::getInstance().isCanJoinClub()) {
        DisplayUtils::openAlert(ClubLocalize::format("已达到加入${clubAlias}上限"));
        return;
    }
    // The list stays when no create dialog opens (a month-card club without a free card).
    const eng::NodeRef self = getRef();
    ClubCreateClubController::getInstance().openCreateClub([self] {
        if (auto* panel = static_cast<ClubClubListInLobbyPanel*>(self.get())) panel->destroy();
    });
}
