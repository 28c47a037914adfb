/*
 * Lets one partner be picked for a member and sends that choice on confirm. Loading builds an
 * empty grid, then asks for the candidates; the reply fills memberList_ and reloads the table,
 * whose binding puts members on recycled tiles and marks the chosen one. The selection lives in
 * choice_ and chosen_, and the marks only follow them, so a tile that scrolls away and back is
 * marked afresh. Replies, alerts and taps reach the panel through a node reference that is checked
 * before use.
 */
#include "club/views/panels/member_info/ClubMemberInfoGroupPanel.h"

#include "club/ClubLocalize.h"
#include "club/message/ClubMessage.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoGrid.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNodeCustom.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubMemberInfoGroupPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_2;
    return o;
}

}  // namespace

void ClubMemberInfoGroupPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(
        MODULE_PATH, [](const Json& params) { return std::make_unique<ClubMemberInfoGroupPanel>(params); });
}

void ClubMemberInfoGroupPanel::open(const Json& club, const std::shared_ptr<ClubMember>& member) {
    // The member travels as its ref() token, not as a pointer, and the constructor turns the token
    // back into the live member; without a member nothing opens.
    if (member) clubCreatePanel(MODULE_PATH, Json{{"club", club}, {"member", member->ref()}});
}

ClubMemberInfoGroupPanel::ClubMemberInfoGroupPanel(const Json& params)
    : BasePanel("ClubMemberInfoGroupPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      member_(ClubLiveRefs::getInstance().member(Record::field(params, "member"))) {}

eng::TableView* ClubMemberInfoGroupPanel::table() const {
    return static_cast<eng::TableView*>(table_.get());
}

void ClubMemberInfoGroupPanel::onLoad() {
    if (!layout()) return;
    ClubLocalize::formatLabels(*layout());
    if (eng::Node* ok = clubGetChildByRoute(layout(), "node.btnConfirm"))
        NodeEx::addNodeClick(*ok, [this] { confirm(); });
    if (eng::Node* close = clubGetChildByRoute(layout(), "node.btnCancel"))
        NodeEx::addNodeClick(*close, [this] { destroy(); });
    buildTable();
    getSelectPartners();
}

void ClubMemberInfoGroupPanel::buildTable() {
    eng::Node* container = clubGetChildByRoute(layout(), "node.container");
    if (!container) return;
    colMax_ = ClubMemberInfoGrid::columnsFor(GRID_WIDTH);
    eng::TableView& view = ClubMemberInfoGrid::makeTable(
        *container, GRID_WIDTH, ROW_HEIGHT, [this] { return ClubMemberInfoGrid::rowsFor(memberList_.size(), colMax_); },
        [this](eng::TableView& t) {
            // Every viewer taps here: the picker is open only to the owner.
            return ClubMemberInfoGrid::makeRow(
                t, ROW_HEIGHT, colMax_, [this] { return std::make_unique<ClubMemberInfoHeadNodeCustom>(club_); },
                [self = getRef()](ClubMemberInfoHeadNode& tile) {
                    // The member is read at the tap, since a recycled tile shows different members
                    // in turn.
                    if (auto* panel = static_cast<ClubMemberInfoGroupPanel*>(self.get()))
                        panel->tapCandidate(tile.member());
                });
        },
        [this](eng::TableViewCell& cell, std::size_t row) { bindRow(cell, row); });
    table_ = view.getRef();
}

bool ClubMemberInfoGroupPanel::isChosen(const std::shared_ptr<ClubMember>& candidate) const {
    // Compares guids, not pointers, so another record of the same member still counts as chosen.
    return choice_ == Choice::PARTNER && chosen_ && candidate && chosen_->guid() == candidate->guid();
}

void ClubMemberInfoGroupPanel::markTile(ClubMemberInfoHeadNodeCustom& tile) {
    const auto& candidate = tile.member();
    // Runs only while NOTHING_YET: once a tap has set NOBODY, binding the current partner's tile
    // again must not bring the choice back. The empty guid test keeps a partner without an id from
    // matching a candidate without one.
    if (choice_ == Choice::NOTHING_YET && candidate && member_) {
        const Json current = member_->get("parentPartner");
        if (current.is_object() && Record::id(current, "guid") == candidate->guid() && !candidate->guid().empty()) {
            choice_ = Choice::PARTNER;
            chosen_ = candidate;
        }
    }
    if (isChosen(candidate)) {
        tile.select();
    } else {
        tile.unselect();
    }
}

void ClubMemberInfoGroupPanel::bindRow(eng::TableViewCell& cell, std::size_t row) {
    // The grid sets the members first; then each filled slot is marked or unmarked, because a
    // reused tile may still carry the mark of its former row.
    ClubMemberInfoGrid::bindRow(cell, row, colMax_, memberList_);
    for (int k = 0; k < colMax_; ++k) {
        auto* tile = static_cast<ClubMemberInfoHeadNodeCustom*>(ClubMemberInfoGrid::tileAt(cell, k));
        if (tile && tile->member()) markTile(*tile);
    }
}

ClubMemberInfoHeadNodeCustom* ClubMemberInfoGroupPanel::tileOf(const std::shared_ptr<ClubMember>& candidate) const {
    return static_cast<ClubMemberInfoHeadNodeCustom*>(ClubMemberInfoGrid::tileOf(table(), colMax_, candidate));
}

void ClubMemberInfoGroupPanel::getSelectPartners() {
    if (!member_) return;
    // The index is the last position held so far: the empty list of the first request gives -1.
    // The size is cast to int before the subtraction, as an unsigned 0 - 1 would wrap to a huge
    // number.
    const Json body{{"appId", ClubMessage::CLUB_APP_ID},
                    {"clubId", Record::field(club_, "clubId")},
                    {"index", static_cast<int>(memberList_.size()) - 1},
                    {"code", member_->get("code")}};
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::club_getSelectPartners, body, [self = getRef()](const Json& reply) {
        // Done before the panel check, so the loading sign goes away even when the panel was
        // closed meanwhile.
        clubHideLoading();
        if (auto* panel = static_cast<ClubMemberInfoGroupPanel*>(self.get())) panel->onCandidates(reply);
    });
}

void ClubMemberInfoGroupPanel::onCandidates(const Json& reply) {
    // Judged by `result` alone: a failed status has none, and is refused like a refusal.
    const auto result = Record::toInt64(Record::field(reply, "result"));
    if (!result || *result != 0) {
        DisplayUtils::openAlert(Record::text(reply, "msg"), "确  定", [self = getRef()] {
            if (auto* panel = static_cast<ClubMemberInfoGroupPanel*>(self.get())) panel->destroy();
        });
        return;
    }
    const Json clubId = Record::field(club_, "clubId");
    for (const Json& row : Record::asList(Record::field(reply, "selectPartners")))
        if (row.is_object()) memberList_.push_back(ClubMember::create(clubId, row));
    if (eng::TableView* view = table()) ClubTableViewReloadComponent::superReload(*view);
}

void ClubMemberInfoGroupPanel::tapCandidate(const std::shared_ptr<ClubMember>& candidate) {
    // Takes the marks off the live tiles but leaves choice_ alone, so the test below still sees
    // the choice from before the tap. Tapping A then B leaves B chosen; tapping B again leaves
    // NOBODY.
    EventUtils::dispatchEvent(ClubMemberInfoHeadNodeCustom::UNSELECT_EVENT);
    if (isChosen(candidate)) {
        choice_ = Choice::NOBODY;
        chosen_ = nullptr;
        return;
    }
    choice_ = Choice::PARTNER;
    chosen_ = candidate;
    // A tile out of view needs nothing here: bindRow marks it when its row comes in.
    if (ClubMemberInfoHeadNodeCustom* tile = tileOf(candidate)) tile->select();
}

void ClubMemberInfoGroupPanel::confirm() {
    if (!member_) return;
    if (choice_ == Choice::NOTHING_YET) {
        DisplayUtils::openAlert(NOTHING_CHOSEN);
        return;
    }
    // NOBODY is a real answer, sent as partnerId 0 with no partner record; a partner whose code is
    // 1234 is sent as partnerId 1234.
    const Json partnerId = choice_ == Choice::NOBODY ? Json(0) : chosen_->get("code");
    member_->sendChangePartner(Json{{"partnerId", partnerId}}, choice_ == Choice::NOBODY ? nullptr : chosen_);
}
