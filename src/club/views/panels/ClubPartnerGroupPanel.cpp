/*
 * Shows a partner's statistics pages behind tabs that come from the opening params. initView does
 * the whole setup once, whether the constructor or onLoad reaches it with a layout present, and
 * ends by selecting the PARTNER type. selectTab then builds a page at its first choice and
 * afterwards finds it again by its tag, the tag being the type itself. onDestroy requests the
 * desks of the default floor again.
 */
#include "club/views/panels/ClubPartnerGroupPanel.h"

#include "club/config/ClubConsts.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/ClubManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubListTabComponent.h"
#include "club/views/panels/ClubMemberInfoPanel.h"
#include "club/views/panels/member_info/ClubPartnerGroupQueryNode.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubPartnerGroupPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

// Tells which types have a page here. The same two types are listed in the hiding loop of
// selectTab, so a type added to one must be added to the other.
bool kept(int type) {
    return type == clubConsts::PARTNER_TABS::PARTNER.TYPE || type == clubConsts::PARTNER_TABS::CHILD_PARTNER.TYPE;
}

// The server's tabs as tab records; entries that are not records are left out.
Json tabRecords(const Json& partnerTabs) {
    Json tabs = Json::array();
    for (const Json& tab : Record::asList(partnerTabs)) {
        if (!tab.is_object()) continue;
        // A tab without a usable type gets -1, which kept() refuses: {"name": "X"} becomes {title
        // "X", value -1}, and choosing it leaves the content area empty.
        tabs.push_back(Json{{"title", Record::text(tab, "name")}, {"value", Record::integer(tab, "type", -1)}});
    }
    return tabs;
}

}  // namespace

ClubPartnerGroupPanel::ClubPartnerGroupPanel(const Json& params)
    : BasePanel("ClubPartnerGroupPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      tabs_(tabRecords(Record::field(params, "partnerTabs"))) {
    initView();
}

void ClubPartnerGroupPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubPartnerGroupPanel>(params); });
}

eng::ListView* ClubPartnerGroupPanel::tabList() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "root.lbg.list"));
}

// Looks the page up among the container's children by tag, so no separate record of built pages is
// needed; null means the type has not been chosen yet or the layout lacks the container.
eng::Node* ClubPartnerGroupPanel::pageOf(int type) const {
    eng::Node* container = clubGetChildByRoute(layout(), "root.rbg.container");
    return container ? container->getChildByTag(type) : nullptr;
}

void ClubPartnerGroupPanel::onLoad() {
    initView();
}

// Builds the frame, the tabs and the first page once; the layout may come after construction.
void ClubPartnerGroupPanel::initView() {
    eng::Node* root = clubGetChildByRoute(layout(), "root");
    // built_ is set only once the root is found, so a call made before the layout exists leaves no
    // trace and the next call can still do the work. After a success, further calls return here
    // and cannot add the tabs or click handlers twice.
    if (built_ || !root) return;
    built_ = true;
    ClubMemberInfoPanel::placeFrame(*root);
    connectButtons();
    if (eng::ListView* list = tabList()) {
        list->setPadding(ClubMemberInfoPanel::TAB_LEFT, ClubMemberInfoPanel::TAB_MARGIN, 0,
                         ClubMemberInfoPanel::TAB_MARGIN);
        list->setItemsMargin(ClubMemberInfoPanel::TAB_MARGIN);
        ClubListTabComponent::run(*list, tabs_, [self = getRef()](const Json& item) {
            if (auto* panel = static_cast<ClubPartnerGroupPanel*>(self.get()))
                panel->selectTab(Record::asInt(Record::field(item, "value"), -1));
        });
    }
    // The first page does not depend on the tabs received: it is shown even if tabs_ is empty or
    // has no entry of this type.
    selectTab(clubConsts::PARTNER_TABS::PARTNER.TYPE);
}

void ClubPartnerGroupPanel::connectButtons() {
    if (eng::Node* back = clubGetChildByRoute(layout(), "root.btnBack"))
        NodeEx::addNodeClick(*back, [this] { destroy(); });
    if (eng::Node* help = clubGetChildByRoute(layout(), "root.btnHelp")) {
        NodeEx::addNodeClick(*help, [] {
            EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                      Json{{"serviceType", clubServiceType::HINT_PARTNER_GROUP}});
        });
    }
}

void ClubPartnerGroupPanel::selectTab(int type) {
    // Both pages are hidden before the type is checked, so a type without a page clears the area
    // and does not leave the previous statistics under a different tab.
    for (int t : {clubConsts::PARTNER_TABS::PARTNER.TYPE, clubConsts::PARTNER_TABS::CHILD_PARTNER.TYPE}) {
        if (eng::Node* page = pageOf(t)) page->setVisible(false);
    }
    if (!kept(type)) return;
    if (eng::Node* page = pageOf(type)) {
        page->setVisible(true);
        return;
    }
    eng::Node* container = clubGetChildByRoute(layout(), "root.rbg.container");
    if (!container) return;
    auto page = std::make_unique<ClubPartnerGroupQueryNode>(club_, type);
    page->setContentSize(container->getContentSize());
    page->setPosition(0, 0);
    // pageOf finds the page by this tag. Without it each choice would build another page on top,
    // and the earlier ones would never be hidden.
    page->setTag(type);
    container->addChild(std::move(page));
}

void ClubPartnerGroupPanel::onDestroy() {
    ClubManager& clubs = ClubManager::getInstance();
    // With no default floor, null is passed on in place of its id.
    const auto floor = clubs.getDefaultPlayWayId();
    clubs.dispatchGetDeskInfosWithLocal(Record::field(club_, "clubId"), floor ? Json(*floor) : Json());
}
