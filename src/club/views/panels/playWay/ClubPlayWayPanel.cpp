/*
 * Shows and edits one floor. The constructor copies the club and floor records and seeds state_
 * with the editable fields; loading then fills the widgets, builds the rows and subscribes to the
 * club events. Edits go into state_ and from there into the save request, while events that name
 * the shown floor replace club_ and playWay_. Rule-set changes rebuild the list, whereas a floor
 * update refreshes the switcher and the marquee. Requests go through the club controller, and
 * nothing here changes the records when one is sent.
 */
#include "club/views/panels/playWay/ClubPlayWayPanel.h"

#include <string>

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/controller/ClubSetRulesPanelController.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/services/ClubWebViewService.h"
#include "club/views/ClubLayout.h"
#include "club/views/ClubViewKit.h"
#include "club/views/ClubXiaLaListNode.h"
#include "club/views/panels/playWay/ClubPlayWayAddNode.h"
#include "club/views/panels/playWay/ClubPlayWayCustomConfigNode.h"
#include "common/config/CMNEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/manager/PanelManager.h"
#include "core/util/StringUtil.h"
#include "core/view/ViewRegistry.h"
#include "engine/core/Director.h"
#include "engine/draw/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "record/Record.h"

namespace {

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubPlayWayPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

// Either event may finish an edit. If both come for the same edit, the second one just stores the
// same text again.
bool isEndOfEdit(eng::EditBox::EventType type) {
    return type == eng::EditBox::EventType::ENDED || type == eng::EditBox::EventType::RETURN;
}

}  // namespace

// club_ and playWay_ must be set before the body runs, because readCustomConfigs looks up the live
// club and floor by the ids in them.
ClubPlayWayPanel::ClubPlayWayPanel(const Json& params)
    : BasePanel("ClubPlayWayPanel", options()),
      club_(Record::object(params, "club")),
      playWay_(Record::object(params, "playWay")) {
    readCustomConfigs();
    state_ = Json{{"playWayName", Record::text(playWay_, "playWayName")}, {"notice", Record::text(playWay_, "notice")}};
    // Known only when the club tells: Save leaves an unknown, untouched flag out. The button
    // shows an absent flag as off.
    const Json& sync = Record::field(club_, "syncNotice");
    if (!sync.is_null()) state_["syncNotice"] = Record::asBool(sync);
}

void ClubPlayWayPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& params) { return std::make_unique<ClubPlayWayPanel>(params); });
}

// Looked up afresh on each call and not kept, so the panel does not hold on to a club object. The
// result can be null: the readers fall back on the records held here, while editCustomConfig gives
// up.
std::shared_ptr<Club> ClubPlayWayPanel::liveClub() const {
    return ClubManager::getInstance().findClub(clubId());
}

Json ClubPlayWayPanel::clubId() const {
    return Record::field(club_, "clubId");
}

Json ClubPlayWayPanel::playWayId() const {
    return Record::field(playWay_, "playWayId");
}

void ClubPlayWayPanel::readCustomConfigs() {
    // Event records of a floor leave its rule sets out: the live club holds them.
    const auto club = liveClub();
    // Without a live club, or when it does not hold this floor, the rule sets come from the
    // panel's own floor record instead.
    const Json* floor = club ? club->findPlayWayWithPlayWayId(playWayId()) : nullptr;
    const Json& list = floor ? Record::list(*floor, "customConfigs") : Record::list(playWay_, "customConfigs");
    // Anything but a list becomes an empty one, so reloadList can loop over it and still add its
    // last row.
    customConfigs_ = list.is_array() ? list : Json::array();
}

// Routes start below the layout's "root" node: "rbg.listView" means root, then rbg, then listView.
eng::Node* ClubPlayWayPanel::part(const char* route) const {
    return clubGetChildByRoute(clubGetChildByRoute(layout(), "root"), route);
}

eng::EditBox* ClubPlayWayPanel::editBoxName() const {
    return dynamic_cast<eng::EditBox*>(part("rbg.header.editBoxName"));
}

eng::EditBox* ClubPlayWayPanel::editBoxNotice() const {
    return dynamic_cast<eng::EditBox*>(part("rbg.header.editBoxNotice"));
}

eng::ListView* ClubPlayWayPanel::listView() const {
    return dynamic_cast<eng::ListView*>(part("rbg.listView"));
}

void ClubPlayWayPanel::setState(const Json& fields) {
    if (!fields.is_object()) return;
    // Fields are merged: a key that is not named keeps its value, so storing a new notice leaves
    // the typed name alone.
    for (const auto& [key, value] : fields.items()) state_[key] = value;
    // The flag is read from the merged state and not from the given fields. That way a call with
    // an empty object still paints the button from what is already known, and an unknown flag
    // leaves the button's picture untouched.
    const Json& sync = Record::field(state_, "syncNotice");
    if (sync.is_null()) return;
    if (auto* button = dynamic_cast<eng::Button*>(part("rbg.header.btnSyncNotice")))
        button->loadTextureNormal(*eng::Director::getInstance(), Record::asBool(sync) ? SYNC_ON : SYNC_OFF);
}

void ClubPlayWayPanel::onLoad() {
    eng::Node* root = clubGetChildByRoute(layout(), "root");
    if (!root) return;
    ClubLayout::getInstance().placeLevel1Root(*root, TOP_BAR_DROP);
    ClubLocalize::formatLabels(*root);
    bindEditBoxes();
    bindButtons();
    showPlayWayName();
    // Changes no field; it is called for its side effect of painting the sync button from the
    // state the constructor made.
    setState(Json::object());
    reloadList();
    // Subscribed last, once the boxes, buttons and rows are in place. Both rule-set events share
    // one handler, since either way the whole list is rebuilt.
    EventUtils::registeEventListener(this, clubEventConfig::CHANGE_CUSTOM_CONFIG_LIST,
                                     [this](Json& event) { onRuleSetsChanged(event); });
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_CUSTOM_CONFIG,
                                     [this](Json& event) { onRuleSetsChanged(event); });
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_PLAY_WAY,
                                     [this](Json& event) { onPlayWayUpdated(event); });
}

void ClubPlayWayPanel::onDestroy() {
    // The listeners capture the bare panel pointer, so they have to go when the panel does.
    EventUtils::removeAllListeners(this);
    ClubManager& manager = ClubManager::getInstance();
    const auto floor = manager.getDefaultPlayWayId();
    // On leaving, the desk infos are requested for the default floor, not for the one that was
    // being edited; with no default floor, null is passed in its place.
    manager.dispatchGetDeskInfosWithLocal(clubId(), floor ? Json(*floor) : Json());
}

void ClubPlayWayPanel::bindEditBoxes() {
    if (eng::EditBox* name = editBoxName()) {
        name->setMaxLength(NAME_LENGTH);
        // The box is filled from state_, which the constructor has already seeded. Typing reaches
        // state_ only when the edit ends, so text still being typed is not part of a save.
        name->setText(Record::text(state_, "playWayName"));
        name->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            if (isEndOfEdit(type)) setState(Json{{"playWayName", std::string(StringUtil::trim(box.getText()))}});
        });
    }
    if (eng::EditBox* notice = editBoxNotice()) {
        notice->setMaxLength(NOTICE_LENGTH);
        notice->setText(Record::text(state_, "notice"));
        notice->addEventListener([this](eng::EditBox& box, eng::EditBox::EventType type) {
            // Unlike the name, the notice is stored as typed, with its outer spaces.
            if (isEndOfEdit(type)) setState(Json{{"notice", box.getText()}});
        });
    }
}

void ClubPlayWayPanel::bindButtons() {
    const auto click = [this](const char* route, std::function<void()> fn) {
        // A route that the layout does not have is skipped, and the other buttons are still wired.
        if (eng::Node* node = part(route)) NodeEx::addNodeClick(*node, std::move(fn));
    };
    click("btnBack", [this] { destroy(); });
    click("btnHelp", [] {
        EventUtils::dispatchEvent(clubEventConfig::NAVI_TO_SERVICE,
                                  Json{{"serviceType", clubServiceType::HINT_PLAY_WAY_SETTING}});
    });
    click("rbg.header.btnPlayWayList", [this] { openPlayWayList(); });
    // A tap makes an unknown flag known. Even after two taps state_ holds a value for it, so Save
    // sends the flag from then on.
    click("rbg.header.btnSyncNotice", [this] {
        setState(Json{{"syncNotice", !Record::asBool(Record::field(state_, "syncNotice"))}});
    });
    click("rbg.header.btnDelete", [this] { askDeletePlayWay(); });
    click("rbg.header.btnSave", [this] { save(); });
}

// Takes the name from the floor record and not from state_, so an unsaved name does not appear on
// the switcher.
void ClubPlayWayPanel::showPlayWayName() {
    if (auto* label = dynamic_cast<eng::Label*>(part("rbg.header.btnPlayWayList.playWayListLabel")))
        label->setString(Record::text(playWay_, "playWayName"));
}

// Sends what state_ holds and leaves both state_ and playWay_ as they are; the switcher changes
// only when an update event for this floor arrives.
void ClubPlayWayPanel::save() {
    Json request{{"clubId", clubId()},
                 {"playWayId", playWayId()},
                 {"playWayName", Record::field(state_, "playWayName")},
                 {"notice", Record::field(state_, "notice")}};
    if (state_.contains("syncNotice") && !state_["syncNotice"].is_null()) request["syncNotice"] = state_["syncNotice"];
    ClubManagerClubController::getInstance().sendSavePlayWay(request);
}

void ClubPlayWayPanel::askDeletePlayWay() {
    // The ids are fixed when the question is asked and captured by value, so the confirm button
    // needs nothing from the panel.
    const Json request{{"clubId", clubId()}, {"playWayId", playWayId()}};
    DisplayUtils::openAlert(
        ClubLocalize::format("确认删除当前${playWayAlias}?"), "确  认",
        [request] { ClubManagerClubController::getInstance().sendDeletePlayWay(request); }, "取  消");
}

void ClubPlayWayPanel::openPlayWayList() {
    const auto club = liveClub();
    const Json& floors = club ? Record::list(club->root(), "playWays") : Record::list(club_, "playWays");
    Json items = Json::array();
    // Counted from 1, and the fallback when no floor matches. Taking the size after the push gives
    // the item's own number: if the shown floor is the second item, the index is 2. Entries that
    // are not objects are skipped and do not count.
    int defaultIndex = 1;
    const std::string shown = Record::asId(playWayId());
    for (const Json& floor : floors) {
        if (!floor.is_object()) continue;
        items.push_back(Json{{"title", Record::text(floor, "playWayName")}, {"value", floor}});
        if (Record::id(floor, "playWayId") == shown) defaultIndex = static_cast<int>(items.size());
    }
    ClubXiaLaListNode::Options o;
    o.items = std::move(items);
    o.defaultIndex = defaultIndex;
    o.relativeNode = part("rbg.header.btnPlayWayList");
    // Copied for the listener, so that it does not reach into this panel while the forced open is
    // closing it.
    const Json clubRoot = club ? club->root() : club_;
    o.listener = [clubRoot](const Json& item, ClubXiaLaListNode&) {
        // The forced open closes this screen, its drop-down and its unsaved edits with it.
        clubCreatePanelWithForceSub(MODULE_PATH, Json{{"club", clubRoot}, {"playWay", Record::field(item, "value")}});
    };
    addChild(std::make_unique<ClubXiaLaListNode>(std::move(o)), 100);
}

// Decides and updates in one step. An event without a live club, or for another club or floor,
// returns false and changes nothing; a match replaces both records together. Call it before
// reading club_ or playWay_ in a handler.
bool ClubPlayWayPanel::takeEvent(const Json& event) {
    const Json& data = Record::field(event, "data");
    const auto club = ClubLiveRefs::getInstance().club(Record::field(data, "club"));
    if (!club || Record::asId(Json(club->clubId())) != Record::asId(clubId())) return false;
    const Json& floor = Record::object(data, "playWay");
    if (Record::id(floor, "playWayId") != Record::asId(playWayId())) return false;
    club_ = club->root();
    playWay_ = floor;
    return true;
}

void ClubPlayWayPanel::onRuleSetsChanged(const Json& event) {
    if (!takeEvent(event)) return;
    // Has to follow takeEvent, since the new floor record is the fallback when the live club lacks
    // the floor, and to precede reloadList, which draws from customConfigs_.
    readCustomConfigs();
    reloadList();
}

void ClubPlayWayPanel::onPlayWayUpdated(const Json& event) {
    if (!takeEvent(event)) return;
    // The admin's typing stays: only the switcher and the marquee follow the record.
    showPlayWayName();
    const std::string notice = Record::text(playWay_, "notice");
    // An empty notice sends the event without data; any other text goes along with the ids of its
    // club and floor.
    if (notice.empty()) {
        EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CLUBBROADPUSH);
        return;
    }
    EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CLUBBROADPUSH,
                              Json{{"clubId", clubId()}, {"playWayId", playWayId()}, {"content", notice}});
}

// Empties the list and builds it again: one row for each rule set, then the add row at the end.
// With no rule sets the add row stands alone.
void ClubPlayWayPanel::reloadList() {
    eng::ListView* list = listView();
    if (!list) return;
    list->removeAllItems();
    list->setPadding(0, LIST_MARGIN_Y, 0, LIST_MARGIN_Y);
    list->setItemsMargin(ROW_GAP);
    const eng::NodeRef self = getRef();
    // Turns a panel method into a row listener. It holds a node reference to the panel and calls
    // nothing when that yields no panel; the rule set is taken from the tapped row.
    const auto onRow = [self](void (ClubPlayWayPanel::*method)(const Json&)) {
        return [self, method](ClubPlayWayCustomConfigNode& row) {
            if (auto* panel = static_cast<ClubPlayWayPanel*>(self.get())) (panel->*method)(row.customConfig());
        };
    };
    int index = 0;
    for (const Json& rule : customConfigs_) {
        if (!rule.is_object()) continue;
        ClubPlayWayCustomConfigNode::Props props;
        // Raised only for entries that are kept, so the numbers have no gaps: an object, a null
        // and another object give rows 1 and 2.
        props.index = ++index;
        props.customConfig = rule;
        props.isAdapter = true;
        props.listView = list;
        props.listenerDelete = onRow(&ClubPlayWayPanel::deleteCustomConfig);
        props.listenerModify = onRow(&ClubPlayWayPanel::editCustomConfig);
        list->pushBackCustomItem(std::make_unique<ClubPlayWayCustomConfigNode>(std::move(props)));
    }
    ClubPlayWayAddNode::Props add;
    add.playWay = playWay_;
    add.listView = list;
    add.listener = [self](ClubPlayWayAddNode&) {
        // A null rule set marks an addition, where the modify button passes the row's own record.
        if (auto* panel = static_cast<ClubPlayWayPanel*>(self.get())) panel->editCustomConfig(nullptr);
    };
    list->pushBackCustomItem(std::make_unique<ClubPlayWayAddNode>(std::move(add)));
    list->addEventListener([self](eng::ScrollView&, eng::ScrollView::EventType type) {
        auto* panel = static_cast<ClubPlayWayPanel*>(self.get());
        if (panel && type == eng::ScrollView::EventType::SCROLLING) panel->showRowsInView();
    });
    // No scroll event has come for the new rows yet, so their first visibility is set here.
    showRowsInView();
}

// A floor may hold many rule sets, of which the list shows a few: the rows scrolled out of it
// are hidden, so that drawing the list paints the texts of the rows in view only.
void ClubPlayWayPanel::showRowsInView() {
    eng::ListView* list = listView();
    if (!list) return;
    const eng::Size size = list->getContentSize();
    const eng::Rect view(0, 0, size.width, size.height);
    // Row boxes are in the inner container's space and must be moved into the list's before the
    // test. In a list 600 high, a row at y 700 and 100 high is hidden while the container sits at
    // 0; with the container at -150 it lands at 550 and is shown.
    const eng::AffineTransform toList = list->getInnerContainer().getNodeToParentTransform();
    for (eng::Node* row : list->getItems()) row->setVisible(toList.apply(row->getBoundingBox()).intersectsRect(view));
}

void ClubPlayWayPanel::deleteCustomConfig(const Json& customConfig) {
    // Captured by value like the floor's delete request, so the confirmed id stays that of the
    // tapped row even if the list is rebuilt while the question is open.
    const Json request{
        {"clubId", clubId()}, {"playWayId", playWayId()}, {"configId", Record::field(customConfig, "configId")}};
    DisplayUtils::openAlert(
        "确认删除当前玩法?", "确  认",
        [request] { ClubManagerClubController::getInstance().sendDeleteCustomConfig(request); }, "取  消");
}

void ClubPlayWayPanel::editCustomConfig(const Json& customConfig) {
    // The set-rules panel reads the club's templates and tabs from the live club.
    const auto club = liveClub();
    if (!club) return;
    const Json* floor = club->findPlayWayWithPlayWayId(playWayId());
    // The live floor is preferred because the panel's record may lack its rule sets; playWay_
    // serves only when the live club does not have the floor. The local club pointer keeps the
    // club alive while floor is used.
    ClubSetRulesPanelController::getInstance().openSetRules(club, floor ? *floor : playWay_, customConfig);
}
