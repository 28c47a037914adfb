/*
 * Loads the bar's layout once and sets it up in the constructor: the four buttons are spread over
 * the width, their taps go to the lobby controller, and the red dot takes its first state from the
 * join-request manager. After that the join hint event is what changes the bar, and only its dot.
 * The event is heard from onLoad to onDestroy and is matched by club id against the record copied
 * at construction.
 */
#include "club/views/lobby/ClubLobbyBottomNode.h"

#include <cmath>

#include "club/config/ClubEventConfig.h"
#include "club/controller/ClubLobbyController.h"
#include "club/model/Club.h"
#include "club/model/ClubApproveManager.h"
#include "club/model/ClubManager.h"
#include "club/views/ClubViewKit.h"
#include "club/views/lobby/ClubLobbyTexts.h"
#include "core/event/EventUtils.h"
#include "core/ext/NodeEx.h"
#include "core/util/ScreenMetrics.h"
#include "record/Record.h"

namespace {

// The order here is the order from left to right. buttonX divides by 3, the number of gaps between
// four buttons, so adding or dropping a name means changing that divisor too.
constexpr const char* kButtons[] = {"btnPlayWaySettings", "btnMembers", "btnRecords", "btnStart"};

}  // namespace

ClubLobbyBottomNode::ClubLobbyBottomNode(const Json& club)
    : BaseNode("ClubLobbyBottomNode", LAYOUT_PATH), club_(club.is_object() ? club : Json::object()) {
    setAnchorPoint({0, 0});
    // Without a layout there are no buttons to place or wire, and the bar stays empty.
    if (!layout()) return;
    placeButtons();
    connectButtons();
    showHint(ClubApproveManager::getInstance().getJoinsHint(Record::field(club_, "clubId")));
}

// The step is rounded down to whole points. On a width of 1280 it is floor(880 / 3) = 293, so the
// buttons stand at -440, -147, 146 and 439.
float ClubLobbyBottomNode::buttonX(int i, float width) {
    const float step = std::floor((width - 2 * MARGIN) / 3);
    return -width / 2 + MARGIN + static_cast<float>(i - 1) * step;
}

void ClubLobbyBottomNode::placeButtons() {
    eng::Node* node = layout()->getChildByName("node");
    if (!node) return;
    const float width = display().width;
    if (eng::Node* bg = node->getChildByName("bg")) bg->setContentSize({width, STRIP_HEIGHT});
    int i = 0;
    for (const char* name : kButtons) {
        // Counted before the lookup, so a button the layout lacks leaves its place empty and the
        // others don't move.
        ++i;
        if (eng::Node* button = node->getChildByName(name)) button->setPosition(buttonX(i, width), STRIP_HEIGHT / 2);
    }
}

void ClubLobbyBottomNode::connectButtons() {
    eng::Node* node = layout()->getChildByName("node");
    if (!node) return;
    ClubLobbyController& lobby = ClubLobbyController::getInstance();
    // May be null when the manager doesn't hold the club; the settings button is then hidden like
    // for a plain member.
    const auto club = ClubManager::getInstance().findClub(Record::field(club_, "clubId"));
    if (eng::Node* settings = node->getChildByName("btnPlayWaySettings")) {
        // Decided when the bar is built; the empty place stays.
        settings->setVisible(club && club->isAdmin());
        NodeEx::addNodeClick(*settings, [&lobby] { lobby.showPlayWaySettings(); });
    }
    if (eng::Node* members = node->getChildByName("btnMembers"))
        NodeEx::addNodeClick(*members, [&lobby] { lobby.showMembers(); });
    if (eng::Node* records = node->getChildByName("btnRecords")) {
        NodeEx::addNodeClick(*records, [this, &lobby] {
            // Club and default floor are looked up at each tap, not when the bar is built, so the
            // records open for the floor that is the default now. Without one a null value is
            // passed on.
            ClubManager& manager = ClubManager::getInstance();
            const auto floor = manager.getDefaultPlayWayId();
            lobby.showRecords(manager.findClub(Record::field(club_, "clubId")), floor ? Json(*floor) : Json());
        });
    }
    if (eng::Node* start = node->getChildByName("btnStart"))
        NodeEx::addNodeClick(*start, [&lobby] { lobby.showStart(); });
}

// Also false when the layout has no such dot.
bool ClubLobbyBottomNode::isHintShown() const {
    const eng::Node* hint = clubGetChildByRoute(layout(), "node.btnMembers.hint");
    return hint && hint->isVisible();
}

void ClubLobbyBottomNode::showHint(bool shown) {
    if (eng::Node* hint = clubGetChildByRoute(layout(), "node.btnMembers.hint")) hint->setVisible(shown);
}

void ClubLobbyBottomNode::onLoad() {
    EventUtils::registeEventListener(this, clubEventConfig::UPDATE_JOIN_ASK_HINT, [this](Json& event) {
        const Json data = event.value("data", Json());
        if (!data.is_object() || Record::toInt64(Record::field(data, "clubId")) != ClubLobbyTexts::clubIdOf(club_))
            return;
        // An event for this club sets the dot both ways: only a hint equal to true shows it, so
        // one without a hint hides it.
        const Json& joins = Record::field(data, "joins");
        showHint(Record::field(joins, "hint") == Json(true));
    });
}

void ClubLobbyBottomNode::onDestroy() {
    // The join hint handler holds a plain `this`, so it has to be gone before the node is.
    EventUtils::removeAllListeners(this);
}
