#include "club/views/panels/member_info/ClubMemberInfoGroupPanel.h"

#include "club/ClubLocalize.h"
#include "club/message/ClubMessage.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubMember.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubAddClickNoSwallowComponent.h"
#include "club/views/components/ClubAddOnPressAndOnReleaseComponent.h"
#include "club/views/components/ClubTableViewReloadComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoHeadNodeCustom.h"
#include "club/views/panels/member_info/ClubMemberInfoMembersNode.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/TableView.h"
#include "record/Record.h"

namespace {

constexpr int kTileTag = 100;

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
    colMax_ = ClubMemberInfoMembersNode::columnsFor(GRID_WIDTH);
    interval_ = ClubMemberInfoMembersNode::intervalFor(GRID_WIDTH);
    const float height = container->getContentSize().height;
    auto made = std::make_unique<eng::TableView>();
    made->setDirection(eng::ScrollView::Direction::VERTICAL);
    made->setVerticalFillOrder(eng::TableView::VerticalFillOrder::TOP_DOWN);
    made->setContentSize({GRID_WIDTH, height});
    made->setAnchorPoint({0, 0});
    eng::TableViewDataSource source;
    source.numberOfCells = [this](eng::TableView&) {
        return (memberList_.size() + static_cast<std::size_t>(colMax_) - 1) / static_cast<std::size_t>(colMax_);
    };
    source.cellSizeForIndex = [](eng::TableView&, std::size_t) { return eng::Size{GRID_WIDTH, ROW_HEIGHT}; };
    source.cellAtIndex = [this](eng::TableView& t, std::size_t row) {
        std::unique_ptr<eng::TableViewCell> cell = t.dequeueCell();
        if (!cell) cell = makeRow(t);
        bindRow(*cell, row);
        return cell;
    };
    made->setDataSource(std::move(source));
    eng::TableView& view = container->addChild(std::move(made), 0, "tableView");
    table_ = view.getRef();
    ClubTableViewReloadComponent::run(view);
}

std::unique_ptr<eng::TableViewCell> ClubMemberInfoGroupPanel::makeRow(eng::TableView& table) {
    auto cell = std::make_unique<eng::TableViewCell>();
    cell->setContentSize({GRID_WIDTH, ROW_HEIGHT});
    for (int k = 0; k < colMax_; ++k) {
        auto tile = std::make_unique<ClubMemberInfoHeadNodeCustom>(club_);
        // The tile's own setTag binds its role badge.
        tile->eng::Node::setTag(kTileTag + k);
        tile->setPosition(ClubMemberInfoHeadNode::WIDTH / 2 + static_cast<float>(k) * interval_, ROW_HEIGHT / 2);
        ClubMemberInfoHeadNodeCustom& added = cell->addChild(std::move(tile));
        eng::Node* bg = added.bg();
        if (!bg) continue;
        ClubAddOnPressAndOnReleaseComponent::run(*bg);
        ClubAddClickNoSwallowComponent::run(*bg, &table, [self = getRef(), tile = added.getRef()] {
            auto* panel = static_cast<ClubMemberInfoGroupPanel*>(self.get());
            auto* head = static_cast<ClubMemberInfoHeadNodeCustom*>(tile.get());
            if (panel && head && head->member()) panel->tapCandidate(head->member());
        });
    }
    return cell;
}

bool ClubMemberInfoGroupPanel::isChosen(const std::shared_ptr<ClubMember>& candidate) const {
    return choice_ == Choice::PARTNER && chosen_ && candidate && chosen_->guid() == candidate->guid();
}

void ClubMemberInfoGroupPanel::markTile(ClubMemberInfoHeadNodeCustom& tile) {
    const auto& candidate = tile.member();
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
    for (int k = 0; k < colMax_; ++k) {
        auto* tile = static_cast<ClubMemberInfoHeadNodeCustom*>(cell.getChildByTag(kTileTag + k));
        if (!tile) continue;
        const std::size_t at = row * static_cast<std::size_t>(colMax_) + static_cast<std::size_t>(k);
        tile->setMember(at < memberList_.size() ? memberList_[at] : nullptr);
        if (tile->member()) markTile(*tile);
    }
}

ClubMemberInfoHeadNodeCustom* ClubMemberInfoGroupPanel::tileOf(const std::shared_ptr<ClubMember>& candidate) const {
    eng::TableView* view = table();
    if (!view || !candidate) return nullptr;
    for (eng::TableViewCell* cell : view->getCellsInView()) {
        for (int k = 0; k < colMax_; ++k) {
            auto* tile = static_cast<ClubMemberInfoHeadNodeCustom*>(cell->getChildByTag(kTileTag + k));
            if (tile && tile->member() == candidate) return tile;
        }
    }
    return nullptr;
}

void ClubMemberInfoGroupPanel::getSelectPartners() {
    if (!member_) return;
    const Json body{{"appId", ClubMessage::CLUB_APP_ID},
                    {"clubId", Record::field(club_, "clubId")},
                    {"index", static_cast<int>(memberList_.size()) - 1},
                    {"code", member_->get("code")}};
    clubShowLoading();
    clubSendWithCallback(GrpcDefines::club_getSelectPartners, body, [self = getRef()](const Json& reply) {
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
    EventUtils::dispatchEvent(ClubMemberInfoHeadNodeCustom::UNSELECT_EVENT);
    if (isChosen(candidate)) {
        choice_ = Choice::NOBODY;
        chosen_ = nullptr;
        return;
    }
    choice_ = Choice::PARTNER;
    chosen_ = candidate;
    if (ClubMemberInfoHeadNodeCustom* tile = tileOf(candidate)) tile->select();
}

void ClubMemberInfoGroupPanel::confirm() {
    if (!member_) return;
    if (choice_ == Choice::NOTHING_YET) {
        DisplayUtils::openAlert(NOTHING_CHOSEN);
        return;
    }
    const Json partnerId = choice_ == Choice::NOBODY ? Json(0) : chosen_->get("code");
    member_->sendChangePartner(Json{{"partnerId", partnerId}}, choice_ == Choice::NOBODY ? nullptr : chosen_);
}
