/*
 * Fetches the activity list, sorts it and decides what to show. Three flags steer this: whether an
 * unused list is at hand, whether somebody waits for the panel, and whether the next reply belongs
 * to the login. Requests only set flags and send; processActivityList does the rest when the reply
 * comes in. Seen-marks live in the key-value store, and the button's red dot is worked out from
 * them after each reply.
 */
#include "lobby/controller/ActivityController.h"

#include <algorithm>

#include "common/controller/LoginController.h"
#include "common/init.h"
#include "common/views/DisplayUtils.h"
#include "config/CoreEventDefines.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/manager/PopManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "core/view/BasePanel.h"
#include "engine/core/Director.h"
#include "engine/services/KeyValueStore.h"
#include "lobby/views/common/LobbyPanels.h"
#include "lobby/views/panel/activity/ActivityPanel.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

eng::KeyValueStore& store() {
    return eng::Director::getInstance()->getService<eng::KeyValueStore>();
}

}  // namespace

ActivityController::ActivityController(eng::Director& director) : Service(director) {}

void ActivityController::registerListeners() {
    // The controller is looked up when the event fires, so the listener holds no pointer to an
    // instance.
    EventUtils::registeEventListener(TAG, CORE_NEXT_DAY, [](Json&) { getInstance().processNextDay(); });
}

std::vector<std::shared_ptr<ActivityData>> ActivityController::byConfType(int type) const {
    std::vector<std::shared_ptr<ActivityData>> out;
    for (const auto& activity : activityList) {
        if (activity->getConfType() == type) out.push_back(activity);
    }
    return out;
}

std::vector<std::shared_ptr<ActivityData>> ActivityController::getNormalActivityList() const {
    return byConfType(LobbyEnums::activityConfigType::NORMAL);
}

std::vector<std::shared_ptr<ActivityData>> ActivityController::getFullSceneActivityList() const {
    return byConfType(LobbyEnums::activityConfigType::FULLSCREEN);
}

bool ActivityController::isSeen(const ActivityData& activity) {
    const auto id = activity.getId();
    // An id of "7" is stored under "LOBBY_KEY_ACTIVITY_ID_7"; a missing entry reads as 0, which
    // means not seen.
    return !id || store().getIntegerForKey(getKeyActivityID() + *id, 0) == 1;
}

void ActivityController::markSeen(const ActivityData& activity) {
    if (const auto id = activity.getId()) (void)store().setIntegerForKey(getKeyActivityID() + *id, 1);
}

void ActivityController::sendButtonStat(int action, const ActivityData& activity) {
    Json extra = {{"action", action}};
    if (const auto id = activity.getId()) extra["id"] = *id;
    // `extra` travels as JSON text inside the message, and has no "id" when the activity has none.
    MessageCenter::getInstance().sendMsg(&GrpcDefines::player_buttonStat, {{"statType", 1}, {"extra", extra.dump()}});
}

void ActivityController::sendActivityList() {
    // The loading display stays up until processActivityList hides it.
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(
        &GrpcDefines::player_getActivityConf,
        {{"confType", LobbyEnums::ActivityType::PANEL}, {"gameId", common::SERVER_GAME_ID()}});
}

void ActivityController::openActivityPanel() {
    // Set before the check below, which opens the panel at once if a list is ready. Otherwise the
    // wish stays noted until the reply calls checkOpenView again.
    openPending = true;
    if (!listReady) sendActivityList();
    checkOpenView();
}

void ActivityController::checkOpenView() {
    if (!openPending || !listReady) return;
    openPending = false;
    // Opening uses the list up, so the next openActivityPanel fetches a new one.
    listReady = false;
    LobbyPanels::open(PANEL);
}

void ActivityController::checkLoginOpenView() {
    // Sends the next handled reply down the login path, which then clears the flag.
    loginPending = true;
    sendActivityList();
}

void ActivityController::processActivityList(const Json& reply) {
    DisplayUtils::hideLoading();
    std::vector<std::shared_ptr<ActivityData>> list;
    for (const Json& record : Record::list(reply, "activityConfList"))
        list.push_back(std::make_shared<ActivityData>(record));
    // Stable, so records without a sortId (read as 0) keep the server's order among themselves.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getSort() < b->getSort(); });
    activityList = std::move(list);
    listReady = true;
    // Outside the login, an open panel is refreshed first and then a waiting open request is
    // served.
    if (!loginPending) {
        updateActivityList();
        checkOpenView();
    } else {
        loginPending = false;
        // Full-screen pop-ups are queued ahead of the panel.
        checkFullScenePop();
        const int popup = Record::integer(reply, "popupType", -1);
        const bool queuePanel = popup == LobbyEnums::activityPopupType::LOGIN ||
                                (popup == LobbyEnums::activityPopupType::FIRST_LOGIN &&
                                 LoginController::getInstance().getCurUserIsCurDayFirstLogin());
        if (queuePanel) {
            // listReady stays true here, so the queued opening shows this list without a second
            // fetch, unless the day changes before its turn.
            PopManager::insertPop({[] { getInstance().openActivityPanel(); }, PANEL_INDEX});
        } else {
            // No panel will use this list, so a later tap on the button must fetch anew.
            listReady = false;
        }
    }
    // Runs on both paths, since a new list can bring unseen activities or remove them.
    checkActBtnRedStatus();
}

void ActivityController::updateActivityList() {
    BasePanel* open = PanelManager::getInstance().getPanel(PANEL_INDEX);
    // The cast gives null when no panel is open; one without a layout yet, or already closing, is
    // skipped too.
    if (auto* panel = dynamic_cast<ActivityPanel*>(open); panel && panel->layout() && !panel->isClosing())
        panel->updateActivityList();
}

void ActivityController::checkFullScenePop() {
    for (const auto& activity : getFullSceneActivityList()) {
        // The shared pointer is captured by value, so the record survives until its turn even if a
        // newer list replaces activityList.
        PopManager::insertPop(
            {[activity] { LobbyPanels::open(FULL_SCENE_PANEL, activity->serverData()); }, FULL_SCENE_INDEX});
    }
}

void ActivityController::processNextDay() {
    // Yesterday's list no longer counts. Only an open panel triggers a fetch now, and its reply
    // refreshes that panel; otherwise the next opening fetches.
    listReady = false;
    if (PanelManager::getInstance().getPanel(PANEL_INDEX)) sendActivityList();
}

void ActivityController::checkActBtnRedStatus() const {
    const auto normal = getNormalActivityList();
    // Full-screen activities don't count towards the dot, and an empty list hides it.
    const bool unseen = std::any_of(normal.begin(), normal.end(), [](const auto& a) { return !isSeen(*a); });
    EventUtils::dispatchEvent(unseen ? LobbyEventConfig::ACT_SHOW_RED : LobbyEventConfig::ACT_HIDE_RED);
}
