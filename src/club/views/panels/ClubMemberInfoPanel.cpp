/*
 * Runs the club members screen as a tab column with one live page beside it. onLoad places the
 * frame, wires the buttons, builds the tabs the viewer's role allows and selects the first; from
 * then on each choice goes through selectTab, which swaps the page held in page_. For admins it
 * also keeps the red dot of the join-request tab in step with the approve manager, first from its
 * stored hint and then by event. onDestroy drops the event listeners and requests the desks of the
 * default floor again.
 */
#include "club/views/panels/ClubMemberInfoPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/model/ClubMemberManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubTabScreen.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubListTabComponent.h"
#include "club/views/panels/member_info/ClubMemberInfoJoinAskNode.h"
#include "club/views/panels/member_info/ClubMemberInfoMembersNode.h"
#include "club/views/panels/member_info/ClubMemberInfoRankNode.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryInMemberNode.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubMemberInfoPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

Json tab(const char* title, int value) {
    return Json{{"title", ClubLocalize::format(title)}, {"value", value}};
}

}  // namespace

ClubMemberInfoPanel::ClubMemberInfoPanel(const Json& params)
    : BasePanel("ClubMemberInfoPanel", options()), club_(Record::asObject(Record::field(params, "club"))) {}

void ClubMemberInfoPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubMemberInfoPanel>(params); });
}

Json ClubMemberInfoPanel::clubId() const {
    return Record::field(club_, "clubId");
}

// Works out the tabs from the club as ClubManager knows it, not from the record the panel was
// opened with. A club that is not found is treated like a plain member's, so the result is then
// just the members tab. An admin gets the values 1, 2, 3, and 4 as well only if both the
// month-card mode and the partner privilege hold.
Json ClubMemberInfoPanel::tabsFor(const Json& clubId) {
    Json tabs = Json::array({tab("${clubAlias}成员", MEMBERS)});
    const auto club = ClubManager::getInstance().findClub(clubId);
    if (!club || !club->isAdmin()) return tabs;
    tabs.push_back(tab("成员排行", RANK));
    tabs.push_back(tab("加入审核", JOIN_ASK));
    if (club->isMonthCardMode() && club->hasPartnerPrivilege()) tabs.push_back(tab("合伙人", PARTNER));
    return tabs;
}

eng::ListView* ClubMemberInfoPanel::tabList() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "root.lbg.list"));
}

void ClubMemberInfoPanel::onLoad() {
    eng::Node* root = clubGetChildByRoute(layout(), "root");
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    placeFrame(*root);
    connectButtons();
    buildTabs();
    // The tabs must exist by now, and also before showJoinHint below, which finds its tab by
    // searching tabs_ and would silently do nothing on an empty array.
    selectTab(MEMBERS);
    const auto club = ClubManager::getInstance().findClub(clubId());
    // Only an admin has a join-request tab, so for everyone else there is no dot to set and no
    // event to listen to.
    if (!club || !club->isAdmin()) return;
    showJoinHint(ClubApproveManager::getInstance().getJoinsHint(clubId()));
    // The listener captures the bare panel pointer and is registered under it as owner;
    // removeAllListeners(this) in onDestroy is what keeps it from being called on a destroyed
    // panel.
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_JOIN_ASK_HINT, [this](Json& event) {
        const Json& data = Record::field(event, "data");
        // The event can concern another club, whose requests must not change this screen's dot.
        if (Record::asId(Record::field(data, "clubId")) != Record::asId(clubId())) return;
        // Only a JSON true shows the dot; any other value hides it.
        showJoinHint(Record::field(Record::field(data, "joins"), "hint") == Json(true));
    });
}

void ClubMemberInfoPanel::onDestroy() {
    EventUtils::removeAllListeners(this);
    ClubManager& clubs = ClubManager::getInstance();
    // There may be no default floor; a null is then passed on in place of the floor id.
    const auto floor = clubs.getDefaultPlayWayId();
    clubs.dispatchGetDeskInfosWithLocal(clubId(), floor ? Json(*floor) : Json());
}

void ClubMemberInfoPanel::placeFrame(eng::Node& root) {
    ClubTabScreen::placeFrame(root);
}

void ClubMemberInfoPanel::connectButtons() {
    if (eng::Node* back = clubGetChildByRoute(layout(), "root.btnBack"))
        NodeEx::addNodeClick(*back, [this] { destroy(); });
    if (eng::Node* help = clubGetChildByRoute(layout(), "root.btnHelp")) {
        NodeEx::addNodeClick(*help, [] {
            EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                      Json{{"serviceType", clubServiceType::HINT_MEMBER_INFO}});
        });
    }
    if (eng::Node* refresh = clubGetChildByRoute(layout(), "root.btnRefresh")) {
        // Hidden at first because the refresh event concerns the ranking; selectTab shows the
        // button while RANK is selected and hides it again for the other tabs.
        refresh->setVisible(false);
        NodeEx::addNodeClick(*refresh, [] { EventUtils::dispatchEvent(clubEventConfig::REFRESH_IN_MEMBER_INFO); });
    }
}

void ClubMemberInfoPanel::buildTabs() {
    eng::ListView* list = tabList();
    if (!list) return;
    list->setPadding(TAB_LEFT, TAB_MARGIN, 0, TAB_MARGIN);
    list->setItemsMargin(TAB_MARGIN);
    tabs_ = tabsFor(clubId());
    // The callback keeps a node reference and resolves it at each click, so a click that comes
    // after the panel is gone does nothing.
    ClubListTabComponent::run(*list, tabs_, [self = getRef()](const Json& item) {
        if (auto* panel = static_cast<ClubMemberInfoPanel*>(self.get()))
            panel->selectTab(Record::asInt(Record::field(item, "value")));
    });
}

bool ClubMemberInfoPanel::isJoinHintShown() const {
    // The 2 is a zero-based position in the tab column, not a tab value: tabsFor puts members at
    // 0, ranking at 1 and join requests at 2. It has to change if that order does, whereas
    // showJoinHint searches by value.
    const eng::ListView* list = tabList();
    const eng::Node* hint = list ? ClubListTabComponent::hintOf(*list, 2) : nullptr;
    return hint && hint->isVisible();
}

void ClubMemberInfoPanel::showJoinHint(bool shown) {
    eng::ListView* list = tabList();
    for (std::size_t i = 0; list && i < tabs_.size(); ++i) {
        if (Record::asInt(Record::field(tabs_[i], "value")) != JOIN_ASK) continue;
        if (eng::Node* hint = ClubListTabComponent::hintOf(*list, i)) hint->setVisible(shown);
    }
}

// Makes a fresh page for a tab value, handing the member and join-request pages their lists from
// the managers. An unknown value gives null, so selectTab is left with an empty content area.
std::unique_ptr<eng::Node> ClubMemberInfoPanel::makePage(int value) const {
    if (value == MEMBERS)
        return std::make_unique<ClubMemberInfoMembersNode>(club_,
                                                           ClubMemberManager::getInstance().getMemberList(clubId()));
    if (value == JOIN_ASK)
        return std::make_unique<ClubMemberInfoJoinAskNode>(club_,
                                                           ClubApproveManager::getInstance().getJoinsList(clubId()));
    if (value == RANK) return std::make_unique<ClubMemberInfoRankNode>(club_);
    if (value == PARTNER)
        return std::make_unique<ClubPartnerGroupQueryInMemberNode>(club_,
                                                                   clubConsts::PARTNER_TABS::MONTH_CARD_PARTNER.TYPE);
    return nullptr;
}

void ClubMemberInfoPanel::selectTab(int value) {
    // The old page is given up first, with a null replacement. The new page is built as an
    // argument of the second call, so without this step it would be constructed while the old one
    // was still held.
    ClubTabScreen::replacePage(page_, nullptr, nullptr);
    current_ = value;
    eng::Node* refresh = clubGetChildByRoute(layout(), "root.btnRefresh");
    if (refresh) refresh->setVisible(value == RANK);
    // Opening the requests counts as seeing them: the club's stored hint is cleared before the
    // page is built.
    if (value == JOIN_ASK) ClubApproveManager::getInstance().setJoinsHint(clubId(), false);
    ClubTabScreen::replacePage(page_, clubGetChildByRoute(layout(), "root.rbg.container"), makePage(value));
}
