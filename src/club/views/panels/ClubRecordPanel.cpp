/*
 * Shows the club's records as a column of tabs with one query node per tab. The constructor turns
 * the club's floors into tabs, onLoad picks the starting tab, builds the column and opens that
 * tab, and later taps come back through changeTab. The query nodes belong to the layout's
 * container; queries_ holds references to them, keyed by tab value, which is how a tab finds its
 * node again. When the panel goes, onDestroy asks the club manager for the desks of the default
 * floor.
 */
#include "club/views/panels/ClubRecordPanel.h"

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/model/Club.h"
#include "club/model/ClubManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/components/ClubListTabComponent.h"
#include "club/views/panels/record/ClubRecordQueryNode.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubRecordPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

}  // namespace

ClubRecordPanel::ClubRecordPanel(const Json& params)
    : BasePanel("ClubRecordPanel", options()),
      club_(Record::asObject(Record::field(params, "club"))),
      playWay_(Record::field(params, "playWay")),
      gameFlags_(Record::asList(Record::field(params, "gameFlags"))),
      userCode_(Record::field(params, "userCode")) {
    // The whole-club tab is always first, so tabs_ is never empty and a size above 1 means that
    // the club has floors. Entries that are not objects get no tab.
    tabs_.push_back({{"title", "全部战绩"}, {"value", ALL_RECORDS}});
    for (const Json& floor : Record::list(club_, "playWays")) {
        if (floor.is_object())
            tabs_.push_back(
                {{"title", Record::text(floor, "playWayName")}, {"value", Record::field(floor, "playWayId")}});
    }
}

void ClubRecordPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubRecordPanel>(params); });
}

Json ClubRecordPanel::clubId() const {
    return Record::field(club_, "clubId");
}

eng::ListView* ClubRecordPanel::tabList() const {
    return dynamic_cast<eng::ListView*>(clubGetChildByRoute(layout(), "root.lbg.list"));
}

ClubRecordQueryNode* ClubRecordPanel::queryOf(const Json& value) const {
    // The key must be built with asId just as changeTab does when it stores the node; otherwise a
    // tab would miss its query and make a second one.
    const auto it = queries_.find(Record::asId(value));
    return it == queries_.end() ? nullptr : static_cast<ClubRecordQueryNode*>(it->second.get());
}

// Picks the floor the panel was opened for if it has a tab, else the whole club. With tabs -1, 5
// and 12, a playWay of id 12 gives 12, while id 99 or no playWay gives -1. Ids are compared in
// their asId form, and the tab's own value is returned.
Json ClubRecordPanel::startTab() const {
    const bool hasFloors = tabs_.size() > 1;
    if (hasFloors && playWay_.is_object()) {
        const std::string wanted = Record::id(playWay_, "playWayId");
        for (const Json& tab : tabs_) {
            if (Record::asId(Record::field(tab, "value")) == wanted) return tab["value"];
        }
    }
    return ALL_RECORDS;
}

void ClubRecordPanel::onLoad() {
    eng::Node* root = clubGetChildByRoute(layout(), "root");
    if (!root) return;
    ClubLocalize::formatLabels(*root);
    placeFrame(*root);
    connectButtons();
    const Json start = startTab();
    buildTabs(start);
    changeTab(start);
}

void ClubRecordPanel::onDestroy() {
    ClubManager& clubs = ClubManager::getInstance();
    // The default floor is optional; without one a null goes out in place of the id.
    const auto floor = clubs.getDefaultPlayWayId();
    clubs.dispatchGetDeskInfosWithLocal(clubId(), floor ? Json(*floor) : Json());
}

void ClubRecordPanel::placeFrame(eng::Node& root) {
    root.setPosition(display().c_left, display().c_bottom);
    root.setContentSize({display().width, display().height});
    if (eng::Node* bg = root.getChildByName("bg")) bg->setPosition(display().width / 2, display().height / 2);
    ClubLayout::getInstance().adapterWithLevel1(root);
    for (const char* name : {"title", "btnBack", "btnHelp"}) {
        // Positions count from the bottom, so the top bar is placed from the display height: at a
        // height of 750 it stands at 750 - 40 = 710.
        if (eng::Node* node = root.getChildByName(name)) node->setPositionY(display().height - TOP_BAR_DROP);
    }
}

void ClubRecordPanel::connectButtons() {
    if (eng::Node* back = clubGetChildByRoute(layout(), "root.btnBack"))
        NodeEx::addNodeClick(*back, [this] { destroy(); });
    if (eng::Node* help = clubGetChildByRoute(layout(), "root.btnHelp")) {
        NodeEx::addNodeClick(*help, [] {
            EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                      Json{{"serviceType", clubServiceType::HINT_CLUB_RECORDS}});
        });
    }
}

void ClubRecordPanel::buildTabs(const Json& selected) {
    eng::ListView* list = tabList();
    if (!list) return;
    list->setPadding(TAB_LEFT, TAB_MARGIN, 0, TAB_MARGIN);
    list->setItemsMargin(TAB_MARGIN);
    ClubListTabComponent::run(
        *list, tabs_,
        [self = getRef()](const Json& item) {
            // The column gets a node reference, not this, so a tap that arrives after the panel
            // has gone does nothing.
            if (auto* panel = static_cast<ClubRecordPanel*>(self.get())) panel->changeTab(Record::field(item, "value"));
        },
        selected);
}

void ClubRecordPanel::changeTab(const Json& value) {
    // Hides the queries made so far, so that just the chosen one is visible afterwards. Choosing
    // the current tab again hides and shows the same node, without a new query.
    for (auto& [key, ref] : queries_) {
        if (eng::Node* node = ref.get()) node->setVisible(false);
    }
    current_ = value;
    if (ClubRecordQueryNode* query = queryOf(value)) {
        query->setVisible(true);
        return;
    }
    eng::Node* container = clubGetChildByRoute(layout(), "root.rbg.container");
    if (!container) return;
    Json params{{"club", club_}, {"gameFlags", gameFlags_}, {"userCode", userCode_}};
    if (value != Json(ALL_RECORDS)) {
        // The floor is taken from the manager's club, not from the copy the panel was opened with.
        // If the club or the floor is no longer found there, the query still gets the floor's id
        // and can ask by it.
        const auto club = ClubManager::getInstance().findClub(clubId());
        const Json* floor = club ? club->findPlayWayWithPlayWayId(value) : nullptr;
        params["playWay"] = floor ? *floor : Json{{"playWayId", value}};
    }
    auto query = std::make_unique<ClubRecordQueryNode>(params);
    query->setContentSize(container->getContentSize());
    query->setPosition(0, 0);
    // addChild takes ownership, so the map keeps a reference to the node and not the node itself.
    queries_[Record::asId(value)] = container->addChild(std::move(query)).getRef();
}
