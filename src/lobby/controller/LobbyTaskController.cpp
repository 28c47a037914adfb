/*
 * Keeps the daily tasks and moves them between statuses as claims and shares are settled. A
 * fetched list replaces the held one; `_tasks` is the display list derived from it, so
 * rebuildTasks has to follow a change before the panel data or the red dot is read. Claims leave
 * through requestGetAwards and are settled in processGetAwards, where a stored task id and request
 * id set the video claim apart. Shares are counted on the client at once, reported to the server,
 * and can be taken back by cancelTaskFinish.
 */
#include "lobby/controller/LobbyTaskController.h"

#include <algorithm>

#include "common/config/CMNEnums.h"
#include "common/controller/MiniGameController.h"
#include "common/controller/VideoAdController.h"
#include "common/views/DisplayUtils.h"
#include "core/debug/LogManager.h"
#include "core/event/EventUtils.h"
#include "core/manager/PanelManager.h"
#include "core/message/GrpcDefines.h"
#include "core/message/MessageCenter.h"
#include "lobby/views/common/LobbyPanels.h"
#include "names/LobbyEnums.h"
#include "names/LobbyEventConfig.h"
#include "record/Record.h"

namespace {

namespace L = LobbyEventConfig;
namespace S = LobbyEnums::TaskStatus;
using G = GrpcDefines;

// The task type that takeAllClaims leaves out of its plain claims, because share tasks are
// gathered separately there.
constexpr int kShareType = 2;

bool taskPanelOpen() {
    return PanelManager::getInstance().getPanel("TaskPanel") != nullptr;
}

// Builds the entries of a claim for several tasks. `isAd` is fixed to false, since a video claim
// reaches requestGetAwards as a record of its own.
Json claimOf(const TaskData& task, bool isShare) {
    return {{"id", task.getTaskId()}, {"isAd", false}, {"isShare", isShare}};
}

// Adds the awards into the running sum: an item already there adds its count, a new one is
// appended, so each item keeps the place of its first appearance.
void addAwards(Json& sum, const Json& awards) {
    for (const Json& a : awards) {
        const int itemId = Record::integer(a, "itemId");
        const int64_t num = Record::int64(a, "num");
        // Awards of {7, 10}, {9, 1} and {7, 5}, as item and count, add up to {7, 15}, {9, 1}.
        auto held =
            std::find_if(sum.begin(), sum.end(), [&](const Json& s) { return Record::integer(s, "itemId") == itemId; });
        if (held != sum.end())
            (*held)["num"] = Record::int64(*held, "num") + num;
        else
            sum.push_back({{"itemId", itemId}, {"num", num}});
    }
}

}  // namespace

LobbyTaskController::LobbyTaskController(eng::Director& director) : Service(director) {}

std::set<int> LobbyTaskController::activeTags() {
    std::set<int> tags;
    const MiniGameController* games = MiniGameController::find();
    if (!games) return tags;
    const Json active = games->getActiveEverydayTaskTagsMap();
    for (const auto& [tag, on] : active.items()) {
        // The tags are the keys of a JSON object and therefore text; a key that does not read as a
        // number is skipped.
        if (std::optional<int> n = Record::toInt(Json(tag))) tags.insert(*n);
    }
    return tags;
}

// ---- the list

void LobbyTaskController::requestGetTasks() {
    if (_taskDataObj) return;
    DisplayUtils::showLoading();
    if (VideoAdController* ads = VideoAdController::find()) {
        // The answer may come after this controller is gone, so the callback looks it up again
        // instead of capturing `this`.
        ads->preloadVideoAd(CMNEnums::VideoAdType::TASK, [](const Json& answer) {
            LobbyTaskController* self = LobbyTaskController::find();
            if (!self || !Record::boolean(answer, "loaded")) return;
            self->hasAD_ = true;
            self->raiseUpdatePanel();
        });
    }
    MessageCenter::getInstance().sendMsg(&G::task_getPlatformTask, Json::object());
}

void LobbyTaskController::updateAllTasks(const Json& roomFinish) {
    // The room record names its game in its configuration; a `game` of its own comes first.
    const Json& room = Record::object(roomFinish, "room");
    std::string game = Record::text(room, "game");
    if (game.empty()) game = Record::text(Record::object(room, "config"), "game");
    // Without a game in the record the last name stays, so a refresh at the start of a day does
    // not lose the game that finishShareTask compares with.
    if (!game.empty()) lastGame_ = game;
    DisplayUtils::showLoading();
    MessageCenter::getInstance().sendMsg(&G::task_getPlatformTask, Json::object());
}

void LobbyTaskController::processGetTasks(const Json& reply) {
    DisplayUtils::hideLoading();
    // A missing status code reads as -1 and counts as a failure; the list held so far stays in
    // use.
    if (Record::integer(reply, "statusCode", -1) != 0) {
        if (LogManager* logs = LogManager::getInstance()) logs->log(NO_TASKS_LINE);
        return;
    }
    _updateTasks(Record::list(reply, "tasks"));
}

void LobbyTaskController::_updateTasks(const Json& tasks) {
    _taskDataObj = std::make_unique<LobbyTaskData>(tasks);
    // Must come before the next two steps, since both the panel data and the red dot are read from
    // `_tasks`.
    rebuildTasks();
    if (taskPanelOpen()) raiseUpdatePanel();
    isAllReceive();
}

void LobbyTaskController::rebuildTasks() {
    if (_taskDataObj) _tasks = _taskDataObj->getAllTasks(activeTags());
}

Json LobbyTaskController::taskPanelData() const {
    Json list = Json::array();
    for (const auto& t : _tasks) list.push_back(t->record());
    return {{"taskData", list}, {"hasAD", hasAD_}};
}

void LobbyTaskController::raiseUpdatePanel() const {
    EventUtils::dispatchEvent(L::TASK_UPDATE_TASK_PANEL, taskPanelData());
}

void LobbyTaskController::displayTaskPanel() {
    if (taskPanelOpen()) return;
    LobbyPanels::open(TASK_PANEL, taskPanelData());
}

void LobbyTaskController::isAllReceive() {
    if (!_taskDataObj) return;
    // The dot depends on the display list, which is built for the active game tags, and not on the
    // whole task data.
    const bool claimable =
        std::any_of(_tasks.begin(), _tasks.end(), [](const auto& t) { return t->getStatus() == S::TASK_DONE; });
    EventUtils::dispatchEvent(claimable ? L::TASK_SHOW_RED : L::TASK_HIDE_RED);
}

// ---- claims

Json LobbyTaskController::takeAllClaims() const {
    Json shares = Json::array();
    if (_taskDataObj) {
        for (const auto& t : _taskDataObj->getShareTask()) {
            if (t->getStatus() == S::TASK_DONE) shares.push_back(claimOf(*t, true));
        }
    }
    Json claims = Json::array();
    // Without a finished share task the result stays empty, and requestGetAwards then sends no
    // list. With one, the finished tasks are named one by one, the plain ones first and the share
    // ones last.
    if (shares.empty()) return claims;
    for (const auto& t : _tasks) {
        // Share tasks are already in `shares`; taking them here too would claim them twice.
        if (t->getStatus() == S::TASK_DONE && t->getTaskType() != kShareType) claims.push_back(claimOf(*t, false));
    }
    for (Json& s : shares) claims.push_back(std::move(s));
    return claims;
}

void LobbyTaskController::requestGetAwards(const Json& claim) {
    DisplayUtils::showLoading();
    MessageCenter& messages = MessageCenter::getInstance();
    if (claim.is_object()) {
        const bool isAd = Record::boolean(claim, "isAd");
        const std::optional<int64_t> id = messages.sendTrackedMsg(&G::task_takeAwards, {{"request", {claim}}});
        // The two ids belong together, as processGetAwards needs both to recognise the reply. If
        // the send gives no request id, the text is empty and no reply is taken for the video
        // claim.
        if (isAd) {
            _adTaskId = Record::integer(claim, "id");
            adRequestId_ = id ? std::to_string(*id) : std::string();
        }
        return;
    }
    Json claims = takeAllClaims();
    // With nothing listed the server chooses the tasks itself.
    if (claims.empty())
        messages.sendTrackedMsg(&G::task_takeAwards, nullptr);
    else
        messages.sendTrackedMsg(&G::task_takeAwards, {{"request", std::move(claims)}});
}

// Searches the display list only, so a task that is held but not displayed gives null.
LobbyTaskData::Task LobbyTaskController::firstTaskOf(int id) const {
    for (const auto& t : _tasks) {
        if (t->getTaskId() == id) return t;
    }
    return nullptr;
}

LobbyTaskData::Task LobbyTaskController::move(const TaskData& task, const std::function<void(TaskData&)>& change) {
    if (!_taskDataObj) return nullptr;
    LobbyTaskData::Task copy = _taskDataObj->takeNode(task);
    if (!copy) return nullptr;
    change(*copy);
    // Read after `change` has run, because the change may set the status and the copy must be
    // filed under the new one. `_tasks` is not rebuilt here; that is left to the callers.
    const int status = copy->getStatus();
    _taskDataObj->addTaskNode(status, copy);
    return copy;
}

void LobbyTaskController::processGetAwards(const Json& reply, const std::string& requestId) {
    DisplayUtils::hideLoading();
    // An error or a malformed reply ends here, with the tasks and a waiting video claim left as
    // they were.
    if (!reply.is_object() || reply.empty() || reply.contains("error")) return;
    const Json* results = Record::find(reply, "awardResult");
    if (!results || !results->is_array()) return;
    // Only the reply to the video claim itself is read as its result; a plain claim's reply
    // that comes while the video claim waits keeps its own meaning.
    if (hasAD_ && _adTaskId && !adRequestId_.empty() && requestId == adRequestId_) {
        // An empty result list leaves the video claim waiting, with both ids kept.
        if (!results->empty()) takeVideoClaim((*results)[0]);
    } else {
        takePlainClaims(*results);
    }
    EventUtils::dispatchEvent(L::TASK_UPDATE_RED);
}

void LobbyTaskController::takeVideoClaim(const Json& result) {
    // A result that has no id or names another task does not end the waiting claim.
    if (Record::integer(result, "id", -1) != *_adTaskId) return;
    LobbyTaskData::Task task = firstTaskOf(*_adTaskId);
    // The task is looked up first because the id is needed for it. Both ids are then cleared even
    // if no task was found, so a claim whose task has left the list does not wait on.
    _adTaskId.reset();
    adRequestId_.clear();
    if (!task) return;
    move(*task, [](TaskData& t) {
        t.updateCompleteTimes();
        t.resetCurrent();
        t.setAdTaskStatus();
    });
    _playGetAwardAnimation(task->getAdAwards());
}

void LobbyTaskController::takePlainClaims(const Json& results) {
    Json awards = Json::array();
    bool granted = false;
    for (const Json& r : results) {
        // Each result is judged alone: a refused one is skipped and the others still count.
        if (Record::text(r, "errMsg") != "OK") continue;
        granted = true;
        LobbyTaskData::Task task = firstTaskOf(Record::integer(r, "id", -1));
        // `granted` is already set, so a claim for a task that is no longer listed still brings
        // the toast and the panel update, though it adds no awards to show.
        if (!task) continue;
        const int status = Record::integer(r, "status");
        move(*task, [status](TaskData& t) {
            t.setStatus(status);
            t.updateCompleteTimes();
            t.resetCurrent();
        });
        addAwards(awards, task->getAwards());
    }
    if (granted) _playGetAwardAnimation(awards);
}

void LobbyTaskController::_playGetAwardAnimation(const Json& awards) {
    DisplayUtils::showToast(CLAIMED_TEXT);
    // The moves changed only the task data; without the rebuild the panel would be sent the old
    // display list.
    rebuildTasks();
    raiseUpdatePanel();
    // With no awards to show, the toast alone tells of the claim.
    if (!awards.empty()) LobbyPanels::open(AWARD_PANEL, awards);
}

// ---- shares

void LobbyTaskController::finishShareTask(const Json& sharePlatType, const Json& shareFuncType) {
    if (!_taskDataObj) return;
    const std::optional<int> platform = LobbyEnums::platTypeMap(Record::asInt(sharePlatType, -1));
    const int kind = LobbyEnums::funcTypeMap(Record::asInt(shareFuncType, -1));
    // Each share starts new revert lists, so cancelTaskFinish takes back the tasks of the last
    // share and not those of earlier ones.
    _quilloShareTask.clear();
    _wechatShareTask.clear();
    std::optional<int> gameTag;
    if (lastGame_) gameTag = LobbyEnums::GameNameToTaskGameId(*lastGame_);
    // Held as a copy, because move() alters the task lists while the loop runs.
    const LobbyTaskData::Tasks candidates = _taskDataObj->getShareTask();
    for (const auto& task : candidates) {
        if (task->getStatus() != S::TASK_NOT_DONE) continue;
        const std::vector<int> kinds = task->getShare();
        const std::vector<int> targets = task->getShareTo();
        // A task without targets fits any platform, even an unknown one; with targets the platform
        // must be known and among them.
        const bool platformFits =
            targets.empty() || (platform && std::find(targets.begin(), targets.end(), *platform) != targets.end());
        const std::vector<int> group = task->getTemplateGroup();
        const std::optional<int> taskTag = group.empty() ? std::nullopt : std::optional<int>(group.front());
        // Two absent tags compare equal: a task without a template group fits when there is no
        // game tag and does not fit when there is one.
        const bool gameFits = gameTag == taskTag;
        // A task without kinds needs only a fitting platform. Otherwise the kind must be listed,
        // and the game must fit too unless the first kind is 0. For a share of kind 2, kinds {0,
        // 2} count for any game, while {2} counts only for the task's own game.
        const bool counts = kinds.empty() ? platformFits
                                          : std::find(kinds.begin(), kinds.end(), kind) != kinds.end() &&
                                                platformFits && (gameFits || kinds.front() == 0);
        if (!counts) continue;
        // A single share finishes the task: the count rises by one and the status becomes done
        // without a look at any goal.
        LobbyTaskData::Task done = move(*task, [](TaskData& t) {
            t.setCurrent(t.getCurrent() + 1);
            t.setStatus(S::TASK_DONE);
        });
        if (!done) continue;
        // Only tasks kept in one of these two lists can be taken back by cancelTaskFinish.
        if (platform == 3) _quilloShareTask.push_back(done);
        if (platform == LobbyEnums::platTypeMap(1)) _wechatShareTask.push_back(done);
        rebuildTasks();
        MessageCenter::getInstance().sendMsg(&G::task_setShareTaskStatus, {{"id", done->getTaskId()}, {"status", 1}});
    }
    EventUtils::dispatchEvent(L::TASK_UPDATE_RED);
}

void LobbyTaskController::cancelTaskFinish() {
    if (_taskDataObj) {
        for (const LobbyTaskData::Tasks* kept : {&_quilloShareTask, &_wechatShareTask}) {
            for (const auto& task : *kept) {
                // Read from the task as the share left it. A share that raised the count from 0 to
                // 1 is undone by setting it to 0.
                const int current = task->getCurrent();
                // A task claimed or refetched since is no longer the share's to take back.
                LobbyTaskData::Task undone = move(*task, [current](TaskData& t) {
                    t.setCurrent(current - 1);
                    t.setStatus(S::TASK_NOT_DONE);
                });
                // The server is told only of tasks that were really moved back.
                if (!undone) continue;
                MessageCenter::getInstance().sendMsg(&G::task_setShareTaskStatus,
                                                     {{"id", undone->getTaskId()}, {"status", 0}});
            }
        }
    }
    rebuildTasks();
    EventUtils::dispatchEvent(L::TASK_UPDATE_RED);
}
