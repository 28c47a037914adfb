/*
 * Works out where the player is from scene and panel events, and feeds the marquee strip with the
 * broadcasts that fit that place and are due. A server reply replaces the system entries as a
 * whole, while a club record fills one separate entry that is handled apart from them. A change of
 * place runs through changePosition into checkShowBroad, which refreshes both parts of the strip
 * and arms a later look when nothing was due. The shared state is showPosition_: entries are held
 * back or shown by comparing their positions with it.
 */
#include "common/controller/BroadController.h"

#include <algorithm>
#include <stdexcept>

#include "common/init.h"
#include "common/model/BroadData.h"
#include "common/views/panel/broad/BroadNode.h"
#include "config/CoreEventDefines.h"
#include "core/Global.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/SceneManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/util/ScheduleUtils.h"
#include "core/util/TimeUtils.h"
#include "core/view/BasePanel.h"
#include "engine/core/Director.h"
#include "platform/PlatformConfig.h"
#include "platform/PlatformManager.h"
#include "record/Record.h"

namespace {
constexpr const char* kTag = "BroadController";
constexpr const char* kClubLobbyPanel = "ClubLobbyPanel";
constexpr const char* kRoomPanel = "RoomPanel";
constexpr const char* kGameStartPanel = "GameStartPanel";

// Returns a reference into the event, so it may be used only while the event lives. Without "data"
// the static null value stands in, which outlives the call.
const Json& dataOf(const Json& event) {
    static const Json none;
    auto it = event.find("data");
    return it == event.end() ? none : *it;
}

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A club record counts with both ids and a notice that is not empty.
bool isClubRecord(const Json& record) {
    if (!record.is_object()) return false;
    const auto given = [&record](const char* key) {
        auto it = record.find(key);
        return it != record.end() && !it->is_null() && (it->is_number_integer() || (it->is_string() && !it->empty()));
    };
    // The null default makes a missing content fail the is_string test below, so get<std::string>
    // is reached only for a real text.
    const Json content = record.value("content", Json());
    return given("clubId") && given("playWayId") && content.is_string() && !content.get<std::string>().empty();
}
}  // namespace

// Only the SCENE rows are searched, by positionByScene. The club place comes from
// positionByPanels, which asks for the panel itself.
const std::vector<BroadController::SceneType>& BroadController::SCENE_TYPE() {
    static const std::vector<SceneType> rows = {
        {SHOW_POS::LOBBY, VIEW_TYPE::SCENE, {"GoldLobbyScene", "LobbyScene"}},
        {SHOW_POS::ROOM, VIEW_TYPE::SCENE, {"MJGameScene", "PDKGameScene", "PHZGameScene"}},
        {SHOW_POS::CLUB, VIEW_TYPE::PANEL, {kClubLobbyPanel}},
    };
    return rows;
}

BroadController::BroadController(eng::Director& director) : Service(director, "singleton mode") {}

BroadController::~BroadController() = default;

void BroadController::registerCoreEvents() {
    EventUtils::registeAllListeners(
        LISTENER_TAG, {
                          EventUtils::createEventCustomListener(
                              CORE_SCENE_ENTER, [](Json& e) { getInstance().processSceneChange(dataOf(e)); }),
                          EventUtils::createEventCustomListener(
                              CORE_PANEL_ONLOAD, [](Json& e) { getInstance().processPanelLoad(dataOf(e)); }),
                          EventUtils::createEventCustomListener(
                              CORE_PANEL_ONDESTROY, [](Json& e) { getInstance().processPanelDestroy(dataOf(e)); }),
                      });
}

// Only the exact values 100 and 300 stand for a family: {300} matches channel 345, but {301}
// matches 301 alone. An empty list matches no channel.
bool BroadController::matchesChannel(const std::vector<int>& platforms, int channel) {
    return std::any_of(platforms.begin(), platforms.end(), [channel](int p) {
        if (p == channel) return true;
        if (p == 100) return (channel >= 100 && channel <= 199) || channel == PLT_MW_WIN_TEST;
        if (p == 300) return channel >= 300 && channel <= 399;
        return false;
    });
}

void BroadController::sendGetBroad() {
    (void)MessageCenter::getInstance().sendMsg(&GrpcDefines::player_getSystemRadio,
                                               Json{{"gameId", common::SERVER_GAME_ID()}});
}

void BroadController::processBroadData(const Json& reply) {
    // An unusable reply leaves the former entries in force, whereas a valid but empty list removes
    // them all.
    if (!reply.is_object() || !reply.contains("scrollTexts") || !reply["scrollTexts"].is_array()) {
        printLog(kTag, "processBroadData: the reply holds no list of scrollTexts; skipped");
        return;
    }
    const int channel = PlatformManager::getInstance().getPlatform();
    std::vector<std::shared_ptr<BroadData>> entries;
    for (const Json& record : reply["scrollTexts"]) {
        // Each record is checked before a BroadData is built from it, so one bad record costs only
        // itself and not the whole reply.
        if (auto fault = BroadData::recordFault(record)) {
            printLog(kTag, "broadcast skipped: %s", fault->c_str());
            continue;
        }
        auto entry = std::make_shared<BroadData>(record);
        if (matchesChannel(entry->getPlatform(), channel)) entries.push_back(std::move(entry));
    }
    // The list is swapped in only once it is complete. Passing false keeps the strip from being
    // emptied first.
    systemEntries_ = std::move(entries);
    checkShowBroad(false);
}

void BroadController::processClubBroadData(const Json& record) {
    if (!isClubRecord(record)) {
        dropClubEntry();
        return;
    }
    Json copy = record;
    // Position, priority and club mark are set here whatever the record says, on a copy because
    // the caller's record is const. The position ties the notice to the club place.
    copy["positions"] = Json::array({SHOW_POS::CLUB});
    copy["priority"] = kClubPriority;
    copy["club"] = true;
    if (clubEntry_) {
        // The same entry takes the new notice, so the strip shows the change in place.
        clubEntry_->setServerData(std::move(copy));
    } else {
        clubEntry_ = std::make_shared<BroadData>(std::move(copy));
    }
    updateToClubData();
}

void BroadController::processSceneChange(const Json& data) {
    // The name must be stored first, because positionByScene reads it. A scene that no row names
    // gives NONE.
    sceneName_ = Record::text(data, "sceneName");
    changePosition(positionByScene());
}

void BroadController::processPanelLoad(const Json& data) {
    const std::string cls = Record::text(data, "clsName");
    if (cls.empty()) return;
    openPanels_.insert(cls);
    // Every panel is remembered, but only these three make the place be worked out again.
    if (cls == kClubLobbyPanel || cls == kRoomPanel || cls == kGameStartPanel) changePosition(positionByPanels());
}

void BroadController::processPanelDestroy(const Json& data) {
    const std::string cls = Record::text(data, "clsName");
    if (cls.empty()) return;
    openPanels_.erase(cls);
    if (cls == kClubLobbyPanel) {
        // The entry is dropped before the place changes, so the checkShowBroad that a change sets
        // off finds no club notice and clears that part of the strip.
        clubEntry_.reset();
        changePosition(positionByScene());
    } else if (cls == kRoomPanel) {
        changePosition(positionByPanels());
    }
}

int BroadController::positionByScene() const {
    for (const SceneType& row : SCENE_TYPE()) {
        if (row.viewType == std::string(VIEW_TYPE::SCENE) && row.showCls.count(sceneName_)) return row.position;
    }
    return SHOW_POS::NONE;
}

int BroadController::positionByPanels() const {
    // Being loaded is not enough: the club lobby can be open yet hidden, so its visibility is
    // asked as well.
    if (!openPanels_.count(kClubLobbyPanel)) return SHOW_POS::NONE;
    BasePanel* club = PanelManager::getInstance().getPanel(kClubLobbyPanel);
    return club && club->isVisible() ? SHOW_POS::CLUB : SHOW_POS::NONE;
}

void BroadController::changePosition(int position) {
    // An unchanged place stops here, so repeated events neither refresh the strip nor restart the
    // recheck delay.
    if (position == showPosition_) return;
    // Must be read before showPosition_ is overwritten. Going from CLUB to LOBBY empties the strip
    // first; going from LOBBY to ROOM does not.
    const bool leavesClub = showPosition_ == SHOW_POS::CLUB;
    showPosition_ = position;
    checkShowBroad(leavesClub);
}

std::vector<std::shared_ptr<BroadData>> BroadController::dueEntries() const {
    const int64_t now = TimeUtils::getServerTime();
    std::vector<std::shared_ptr<BroadData>> due;
    for (const auto& entry : systemEntries_) {
        if (!entry->isInShowTime() || !holds(entry->getShowPosition(), showPosition_)) continue;
        // With a last play at 1000 and an interval of 60, an entry is due from 1060 on.
        if (entry->getLastPlayTime() + entry->getInterval() <= now) due.push_back(entry);
    }
    // Lower numbers come first, and the stable sort keeps the server's order among equal
    // priorities.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a->getPriority() < b->getPriority(); });
    return due;
}

void BroadController::checkShowBroad(bool clearFirst) {
    // Cancels the waiting look, so that calls from several events do not pile up timers.
    ScheduleUtils::getInstance().unSchedule(recheck_);
    const auto due = dueEntries();
    if (clearFirst) clearBroad();
    if (!due.empty()) {
        pushToView(due);
    } else {
        recheck_ = ScheduleUtils::getInstance().performWithDelay(
            [this] {
                // This timer has just run, so its handle is dropped before checkShowBroad tries to
                // cancel it or stores a new one.
                recheck_.reset();
                checkShowBroad(false);
            },
            kRecheckDelay);
    }
    // The club notice is settled on its own, whether or not a system entry was due.
    if (clubEntry_ && holds(clubEntry_->getShowPosition(), showPosition_)) {
        updateToClubData();
    } else {
        checkClearClub();
    }
}

void BroadController::dropClubEntry() {
    clubEntry_.reset();
    checkClearClub();
}

BroadNode* BroadController::getBroadNode() const {
    // The cast holds because strip() is the only place that sets broadNode_, and it adds a
    // BroadNode.
    return static_cast<BroadNode*>(broadNode_.get());
}

// Makes the strip on first need. The layer owns the node and only a reference is kept here;
// without a layer the result is nullptr, which callers test.
BroadNode* BroadController::strip() {
    if (BroadNode* node = getBroadNode()) return node;
    eng::Node* layer = SceneManager::getInstance().getBroadUI();
    if (!layer) return nullptr;
    BroadNode& node = layer->addChild(std::make_unique<BroadNode>());
    broadNode_ = node.getRef();
    return &node;
}

void BroadController::clearBroad() {
    // Uses getBroadNode rather than strip(), so clearing never creates a strip just to empty it.
    if (BroadNode* node = getBroadNode()) node->clearShowList();
}

void BroadController::pushToView(const std::vector<std::shared_ptr<BroadData>>& entries) {
    if (BroadNode* node = strip()) node->pushShowList(entries);
}

void BroadController::checkClearClub() {
    if (BroadNode* node = getBroadNode()) node->checkClearClub();
}

void BroadController::updateToClubData() {
    // A notice that arrives outside the club stays in clubEntry_ and is shown when checkShowBroad
    // runs on entering the club.
    if (!clubEntry_ || !holds(clubEntry_->getShowPosition(), showPosition_)) {
        checkClearClub();
        return;
    }
    if (BroadNode* node = strip()) node->flushClubBroad(clubEntry_);
}
