/*
 * Shows one club's info as a column of tabs with a single page beside it. The club record from the
 * opening params is kept in club_ and handed to whichever page is built. onLoad expands the
 * labels, places the frame, connects the buttons, fills the tab list and opens the settings page.
 * Later changes come from taps, which reach selectTab with the tab's value, and page_ holds the
 * page now shown.
 */
#include "club/views/panels/ClubClubInfoPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubTabScreen.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubListTabComponent.h"
#include "club/views/panels/club_info/ClubClubInfoDismissDeskNode.h"
#include "club/views/panels/club_info/ClubClubInfoSettingNode.h"
#include "club/views/panels/club_info/ClubClubInfoTrendsNode.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubClubInfoPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

Json tab(const char* title, int value) {
    return Json{{"title", ClubLocalize::format(title)}, {"value", value}};
}

}  // namespace

ClubClubInfoPanel::ClubClubInfoPanel(const Json& params)
    : BasePanel("ClubClubInfoPanel", options()), club_(Record::asObject(Record::field(params, "club"))) {}

void ClubClubInfoPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubClubInfoPanel>(params); });
}

Json ClubClubInfoPanel::clubId() const {
    return Record::field(club_, "clubId");
}

// A tap carries the tab's value, not its position: a viewer who is not an admin gets values 1 and
// 3, so the second row opens TRENDS. A club the manager does not find is treated like one without
// admin rights, which leaves out DISMISS_DESK.
Json ClubClubInfoPanel::tabsFor(const Json& clubId) {
    const auto club = ClubManager::getInstance().findClub(clubId);
    Json tabs = Json::array({tab("${clubAlias}设置", SETTING)});
    if (club && club->isAdmin()) tabs.push_back(tab("解散${roomAlias}", DISMISS_DESK));
    tabs.push_back(tab("${clubAlias}动态", TRENDS));
    return tabs;
}

eng::ListView* ClubClubInfoPanel::tabList() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "root.lbg.list"));
}

void ClubClubInfoPanel::onLoad() {
    eng::Node* root = clubGetChildByRoute(layout(), "root");
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    ClubTabScreen::placeFrame(*root);
    connectButtons();
    buildTabs();
    selectTab(SETTING);
}

void ClubClubInfoPanel::onDestroy() {
    ClubManager& clubs = ClubManager::getInstance();
    // With no default play way the floor is empty, and a null Json is sent in its place.
    const auto floor = clubs.getDefaultPlayWayId();
    clubs.dispatchGetDeskInfosWithLocal(clubId(), floor ? Json(*floor) : Json());
}

void ClubClubInfoPanel::connectButtons() {
    if (eng::Node* back = clubGetChildByRoute(layout(), "root.btnBack"))
        NodeEx::addNodeClick(*back, [this] { destroy(); });
    if (eng::Node* help = clubGetChildByRoute(layout(), "root.btnHelp")) {
        NodeEx::addNodeClick(*help, [] {
            EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                      Json{{"serviceType", clubServiceType::HINT_CLUB_INFO_SETTING}});
        });
    }
}

void ClubClubInfoPanel::buildTabs() {
    eng::ListView* list = tabList();
    if (!list) return;
    list->setPadding(TAB_LEFT, TAB_MARGIN, 0, TAB_MARGIN);
    list->setItemsMargin(TAB_MARGIN);
    // The callback holds a node reference instead of this, so a tap does nothing once the panel is
    // gone.
    ClubListTabComponent::run(*list, tabsFor(clubId()), [self = getRef()](const Json& item) {
        if (auto* panel = static_cast<ClubClubInfoPanel*>(self.get()))
            panel->selectTab(Record::asInt(Record::field(item, "value")));
    });
}

std::unique_ptr<eng::Node> ClubClubInfoPanel::makePage(int value) const {
    if (value == SETTING) return std::make_unique<ClubClubInfoSettingNode>(club_);
    if (value == DISMISS_DESK) return std::make_unique<ClubClubInfoDismissDeskInfo>(club_);
    if (value == TRENDS) return std::make_unique<ClubClubInfoTrendsNode>(club_);
    // An unknown value gives no page, though selectTab has already stored it in current_.
    return nullptr;
}

void ClubClubInfoPanel::selectTab(int value) {
    // Arguments are evaluated before a call, so without this first step the new page would be
    // constructed while page_ still holds the old one.
    ClubTabScreen::replacePage(page_, nullptr, nullptr);
    current_ = value;
    ClubTabScreen::replacePage(page_, clubGetChildByRoute(layout(), "root.rbg.container"), makePage(value));
}
