#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Json.h"
#include "core/util/Service.h"
#include "lobby/model/LobbyTaskData.h"

namespace eng {
class Director;
}

// The daily tasks: fetches the list, keeps it in a LobbyTaskData, claims awards (one, all, or
// one after a rewarded video), counts and reverts share tasks and decides the task button's
// red dot. The video flag, the waiting video claim, the last finished game and the revert
// lists outlive every new list. One per director (getInstance), main thread only.
class LobbyTaskController : public Service<LobbyTaskController> {
public:
    static constexpr const char* TASK_PANEL = "lobby.views.panel.task.TaskPanel";
    static constexpr const char* AWARD_PANEL = "lobby.views.panel.task.TaskFinishPanel";
    static constexpr const char* NO_TASKS_LINE = "ERROR===>没有收到来自服务器的每日任务数据";
    static constexpr const char* CLAIMED_TEXT = "领取成功";

    explicit LobbyTaskController(eng::Director& director);

    // The first fetch; nothing while a list is held.
    void requestGetTasks();
    // After a room's end (with its finish push) and at the start of a new day (without).
    void updateAllTasks(const Json& roomFinish = nullptr);
    void processGetTasks(const Json& reply);
    // One claim {id, isAd, isShare[, adMerchant, adIncome]}, or none to claim every
    // claimable task.
    void requestGetAwards(const Json& claim = nullptr);
    // `requestId` tells the reply to the waiting video claim from the others.
    void processGetAwards(const Json& reply, const std::string& requestId);
    void finishShareTask(const Json& sharePlatType, const Json& shareFuncType);
    void cancelTaskFinish();
    // Raises TASK_SHOW_RED or TASK_HIDE_RED; nothing before the first list.
    void isAllReceive();
    void displayTaskPanel();

    const LobbyTaskData* taskData() const { return _taskDataObj.get(); }
    // The display list of the last getAllTasks; empty before the first list.
    const LobbyTaskData::Tasks& tasks() const { return _tasks; }
    bool hasAD() const { return hasAD_; }
    std::optional<int> adTaskId() const { return _adTaskId; }
    // The task game tags whose games are active; the task rows jump by them too.
    static std::set<int> activeTags();

private:
    void _updateTasks(const Json& tasks);
    void rebuildTasks();
    Json taskPanelData() const;
    void raiseUpdatePanel() const;
    Json takeAllClaims() const;
    LobbyTaskData::Task firstTaskOf(int id) const;
    void takeVideoClaim(const Json& result);
    void takePlainClaims(const Json& results);
    // Moves the task out of its list, lets `change` alter the copy and puts it under its new
    // status; gives the copy (null when the task is no longer in its list).
    LobbyTaskData::Task move(const TaskData& task, const std::function<void(TaskData&)>& change);
    void _playGetAwardAnimation(const Json& awards);

    std::unique_ptr<LobbyTaskData> _taskDataObj;
    LobbyTaskData::Tasks _tasks;
    bool hasAD_ = false;
    std::optional<int> _adTaskId;
    // The request id of the waiting video claim: only its reply is read on the video path.
    std::string adRequestId_;
    std::optional<std::string> lastGame_;
    LobbyTaskData::Tasks _quilloShareTask;
    LobbyTaskData::Tasks _wechatShareTask;
};
