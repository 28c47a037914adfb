/*
 * Assembles the club lobby from four parts, the desk list, the floor column, the top bar and the
 * bottom bar, and answers their callbacks as well as club events. init does the whole build and
 * serves both the constructor and the "init" command, so it first removes what an earlier run
 * left. The parts belong to the panel as child nodes, while the members hold references to them.
 * props_ keeps the record of the club shown, and events are matched against its id. Events that
 * change floors rebuild the floor column alone.
 */
#include "club/views/panels/ClubLobbyPanel.h"

#include <memory>

#include "club/ClubLocalize.h"
#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubJoinClubController.h"
#include "club/controller/ClubManagerClubController.h"
#include "club/model/Club.h"
#include "club/model/ClubLiveRefs.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubLayout.h"
#include "club/views/lobby/ClubLobbyBottomNode.h"
#include "club/views/lobby/ClubLobbyDeskListNode.h"
#include "club/views/lobby/ClubLobbyDeskNode.h"
#include "club/views/lobby/ClubLobbyPlayWayNode.h"
#include "club/views/lobby/ClubLobbyTopNode.h"
#include "club/views/panels/ClubLobbyDeskRulePanel.h"
#include "common/config/CMNEventConfig.h"
#include "common/views/DisplayUtils.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/util/ScreenMetrics.h"
#include "core/view/ViewRegistry.h"
#include "record/Record.h"

namespace {

constexpr const char* kTag = "ClubLobbyPanel";
constexpr const char* kRuleGone = "无法查看规则\n该牌桌的规则已被删除";

PanelOptions options() {
    PanelOptions o;
    o.layoutPath = ClubLobbyPanel::LAYOUT_PATH;
    o.panelType = PanelManager::PANEL_TYPE_LV_1;
    return o;
}

// Safe to call with an empty reference, as on the first init; the reference is emptied in each
// case, so the accessors return null until a new node is stored.
void removeNode(eng::NodeRef& ref) {
    if (eng::Node* node = ref.get()) {
        // Unnamed at once: the bar built in its place must be the one found.
        node->setName("");
        node->removeFromParent();
    }
    ref = eng::NodeRef();
}

// The club's floor of that id, else its first floor; null without floors.
const Json* floorToShow(const Json& club, const Json& playWayId) {
    const Json& floors = Record::list(club, "playWays");
    const std::string wanted = Record::asId(playWayId);
    const Json* first = nullptr;
    for (const Json& floor : floors) {
        // Entries that are not objects are skipped and cannot become the fallback. With floors 3
        // and 7, a wanted 7 gives floor 7, while a wanted 9 or no id gives floor 3.
        if (!floor.is_object()) continue;
        if (!first) first = &floor;
        if (!wanted.empty() && Record::id(floor, "playWayId") == wanted) return &floor;
    }
    return first;
}

// Sets the club's marquee entry to the floor's notice, or clears it without a floor.
void announceNotice(int64_t clubId, const Json& playWayId, const Json* floor) {
    if (!floor) {
        EventUtils::dispatchEvent(CMNEventConfig::CMN_EVT_CLUBBROADPUSH);
        return;
    }
    EventUtils::dispatchEvent(
        CMNEventConfig::CMN_EVT_CLUBBROADPUSH,
        Json{{"clubId", clubId}, {"playWayId", playWayId}, {"content", Record::text(*floor, "notice")}});
}

// Gives -1 when the event's club cannot be found among the live ones.
int64_t clubIdOfEvent(const Json& event) {
    const auto club = ClubLiveRefs::getInstance().club(Record::field(Record::field(event, "data"), "club"));
    return club ? club->clubId() : -1;
}

}  // namespace

ClubLobbyPanel::ClubLobbyPanel(const Json& props) : BasePanel("ClubLobbyPanel", options()) {
    // The layout loads with the panel; the bars need only the screen, so they are built now.
    init(props);
}

void ClubLobbyPanel::registerClass() {
    if (ViewRegistry::hasPanel(MODULE_PATH)) return;
    PanelManager::createPanelClass(MODULE_PATH,
                                   [](const Json& props) { return std::make_unique<ClubLobbyPanel>(props); });
}

// This cast and those in the next three accessors rest on the build methods storing exactly these
// node types. Callers have to check for null.
ClubLobbyTopNode* ClubLobbyPanel::topNode() const {
    return static_cast<ClubLobbyTopNode*>(topNode_.get());
}

ClubLobbyBottomNode* ClubLobbyPanel::bottomNode() const {
    return static_cast<ClubLobbyBottomNode*>(bottomNode_.get());
}

ClubLobbyDeskListNode* ClubLobbyPanel::deskList() const {
    return static_cast<ClubLobbyDeskListNode*>(deskList_.get());
}

ClubLobbyPlayWayNode* ClubLobbyPanel::playWayNode() const {
    return static_cast<ClubLobbyPlayWayNode*>(playWayNode_.get());
}

// Read from props_ on each call, so it follows the latest init; -1 stands for a club without a
// usable id.
int64_t ClubLobbyPanel::clubId() const {
    return Record::toInt64(Record::field(Record::field(props_, "club"), "clubId")).value_or(-1);
}

void ClubLobbyPanel::init(const Json& props) {
    // Stored before anything is built, because the top bar, the bottom bar and clubId() below all
    // read props_.
    props_ = props.is_object() ? props : Json::object();
    // The floor column is missing from these removals because reloadPlayWayList removes the old
    // one itself.
    removeNode(deskList_);
    removeNode(topNode_);
    removeNode(bottomNode_);
    const Json& club = Record::object(props_, "club");
    const Json& playWayId = Record::field(props_, "playWayId");
    const Json* floor = floorToShow(club, playWayId);
    // A club without floors passes a null record as the desk list's floor.
    buildDeskList(club, floor ? *floor : Json());
    reloadPlayWayList(club, playWayId);
    // The panel's origin is the screen's centre: the top bar works from the lower-left corner,
    // the bottom bar from the centre of the bottom edge.
    auto top = std::make_unique<ClubLobbyTopNode>(props_);
    top->setPosition(display().c_left, display().c_bottom);
    topNode_ = addChild(std::move(top), BAR_Z_ORDER, "topNode").getRef();
    auto bottom = std::make_unique<ClubLobbyBottomNode>(props_.value("club", Json::object()));
    bottom->setPosition(0, display().c_bottom);
    bottomNode_ = addChild(std::move(bottom), BAR_Z_ORDER, "bottomNode").getRef();
    announceNotice(clubId(), playWayId, floor);
}

void ClubLobbyPanel::buildDeskList(const Json& club, const Json& playWay) {
    const eng::NodeRef self = getRef();
    // Turns a method of the panel into a listener for the desks. The listener holds a reference to
    // the panel and not this, so a call that comes after the panel is gone does nothing.
    const auto callback = [self](void (ClubLobbyPanel::*method)(ClubLobbyDeskNode&)) {
        return [self, method](ClubLobbyDeskNode& desk) {
            if (auto* panel = static_cast<ClubLobbyPanel*>(self.get())) (panel->*method)(desk);
        };
    };
    ClubLobbyDeskListNode::Props desks;
    // The same sum as in the list's x position below: the list is told how far it stands from the
    // screen's left edge. The two have to change together.
    desks.offset = ClubLayout::DESK_LIST_OFFSET_X + CLUB_LAYOUT_OFFSET_X();
    desks.club = club;
    desks.playWay = playWay;
    desks.ruleListener = callback(&ClubLobbyPanel::ruleListener);
    desks.deskListener = callback(&ClubLobbyPanel::deskListener);
    auto list = std::make_unique<ClubLobbyDeskListNode>(std::move(desks));
    // The origin is the screen's centre, so half a cell downward centres a row of that height.
    list->setPosition(display().c_left + ClubLayout::DESK_LIST_OFFSET_X + CLUB_LAYOUT_OFFSET_X(),
                      -ClubLobbyDeskListNode::CELL_HEIGHT / 2);
    deskList_ = addChild(std::move(list), LIST_Z_ORDER, "deskList").getRef();
}

// Replaces the column as a whole and leaves the desk list and the bars alone, which lets floor
// events use it without a full init.
void ClubLobbyPanel::reloadPlayWayList(const Json& club, const Json& playWayId) {
    removeNode(playWayNode_);
    auto node = std::make_unique<ClubLobbyPlayWayNode>(Json{{"club", club}, {"playWayId", playWayId}});
    node->setPosition(display().c_left + CLUB_LAYOUT_OFFSET_X(), 0);
    playWayNode_ = addChild(std::move(node), LIST_Z_ORDER, "playWayNode").getRef();
}

void ClubLobbyPanel::ruleListener(ClubLobbyDeskNode& desk) {
    // No custom configuration means that the rule of this desk no longer exists, so the user gets
    // a message in place of the box.
    const Json* rule = desk.customConfig();
    if (!rule) {
        DisplayUtils::openAlert(kRuleGone);
        return;
    }
    // The configuration the desk carries itself wins; the rule's own "config" serves when the desk
    // has none in object form.
    const Json& own = Record::field(desk.deskInfo(), "config");
    const Json config = own.is_object() ? own : Record::object(*rule, "config");
    clubCreatePanel(ClubLobbyDeskRulePanel::MODULE_PATH,
                    Json{{"config", config}, {"offsetNode", ClubLobbyDeskRulePanel::offsetOf(desk)}});
}

void ClubLobbyPanel::deskListener(ClubLobbyDeskNode& desk) {
    // The room number is copied out now because the desk node may be gone when the answer arrives.
    // The join is sent from the callback, so it waits for getPlayingRooms to answer.
    const std::string code = Record::id(desk.deskInfo(), "code");
    // The join carries only the room number: the server chooses the seat.
    ClubManagerClubController::getInstance().getPlayingRooms(
        [code] { ClubJoinClubController::getInstance().sendJoin(code); });
}

void ClubLobbyPanel::onChangePlayWay(const Json& event) {
    // Events about other clubs are ignored, as this panel shows one club at a time.
    if (clubIdOfEvent(event) != clubId()) return;
    const auto club = ClubLiveRefs::getInstance().club(Record::field(event["data"], "club"));
    // The column is built from the live club's record and not from props_, which still holds the
    // state of the last init.
    reloadPlayWayList(club->root(), Record::field(event["data"], "playWayId"));
}

void ClubLobbyPanel::onDeleteClub(const Json& event) {
    if (clubIdOfEvent(event) != clubId()) return;
    // The confirm callback captures nothing, so it works even if the panel is closed while the
    // alert is open.
    DisplayUtils::openAlert(ClubLocalize::format("离开当前所在${clubAlias}"), "确  定",
                            [] { ClubManagerClubController::getInstance().reenterClub(); });
}

// Commands come by name, so a caller needs no access to the panel's type. The two list commands do
// nothing while there is no top bar, and an unknown name is logged and otherwise ignored.
void ClubLobbyPanel::clubCommand(const std::string& method, const Json& args) {
    if (method == "init") {
        init(args);
    } else if (method == "showClubList") {
        if (ClubLobbyTopNode* top = topNode()) top->showClubList();
    } else if (method == "hideClubList") {
        if (ClubLobbyTopNode* top = topNode()) top->hideClubList();
    } else if (method == "pushPlayWayNotice") {
        pushPlayWayNotice();
    } else {
        printLog(kTag, "unknown command %s", method.c_str());
    }
}

void ClubLobbyPanel::pushPlayWayNotice() {
    // A delayed action of the panel: it ends with the panel.
    noticeTimer_ = scheduleOnce(
        [](float) {
            // The default club and floor are looked up when the delay ends, not when the command
            // comes, so a change made in between is respected.
            auto [club, floor] = ClubManager::getInstance().getDefaultClubAndPlayWay();
            if (!club || !floor.is_object()) {
                // The id and floor id are placeholders: without a floor announceNotice sends the
                // event with no data, which clears the entry.
                announceNotice(-1, Json(), nullptr);
                return;
            }
            announceNotice(club->clubId(), Record::field(floor, "playWayId"), &floor);
        },
        NOTICE_DELAY);
}

void ClubLobbyPanel::onLoad() {
    if (eng::Node* root = layout()) ClubLayout::getInstance().adapterWithLevel1(*root);
    // Both floor events lead to the same handler, since either one ends in a rebuilt floor column.
    const auto floors = [this](Json& event) { onChangePlayWay(event); };
    EventUtils::registeEventListener(this, clubEventConfig::CHANGE_PLAY_WAY_LIST, floors);
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_PLAY_WAY, floors);
    EventUtils::registeEventListener(this, clubEventConfig::DELETE_CLUB, [this](Json& event) { onDeleteClub(event); });
}

void ClubLobbyPanel::onDestroy() {
    // The listeners were registered in onLoad under this panel as their owner and capture this, so
    // they must go before the panel does.
    EventUtils::removeAllListeners(this);
    ClubManagerClubController::getInstance().sendGetRedDotInLobby();
}
