/*
 * Files tasks into one list per status and merges the lists for display on request. The
 * constructor, addTaskNode and takeNode find their list through the same status switch, so a task
 * of another status is dropped. getAllTasks also rebuilds the share list, which is empty until its
 * first call.
 */
#include "lobby/model/LobbyTaskData.h"

#include <algorithm>
#include <unordered_set>

#include "names/LobbyEnums.h"

namespace {

namespace S = LobbyEnums::TaskStatus;

constexpr int kOrdinary = 1;
constexpr int kShare = 2;
constexpr int kFront = 3;

// A task without tags is shown to everyone. The group {3, 5} is shown while tag 5 is active and
// hidden when only 4 is; {0, 3} is shown in either case.
bool shown(const TaskData& task, const std::set<int>& activeTags) {
    const std::vector<int> group = task.getTemplateGroup();
    if (group.empty()) return true;
    return std::any_of(group.begin(), group.end(), [&](int tag) { return tag == 0 || activeTags.count(tag) != 0; });
}

}  // namespace

LobbyTaskData::LobbyTaskData(const Json& tasks) {
    if (!tasks.is_array()) return;
    for (const Json& record : tasks) {
        if (!record.is_object()) continue;
        auto task = std::make_shared<TaskData>(record);
        // Read before the call: within one argument list the move could empty the pointer before
        // getStatus ran.
        const int status = task->getStatus();
        addTaskNode(status, std::move(task));
    }
}

LobbyTaskData::Tasks* LobbyTaskData::list(int status) {
    switch (status) {
        case S::TASK_DONE:
            return &_canRecivedPoint;
        case S::TASK_NOT_DONE:
            return &_undoneTaskPoint;
        case S::TASK_AWARD:
            return &_doneTaskPoint;
        default:
            return nullptr;
    }
}

// The cast only lets the const reader reuse the switch, which changes nothing. The static empty
// list keeps the returned reference valid for an unknown status.
const LobbyTaskData::Tasks& LobbyTaskData::listOf(int status) const {
    static const Tasks none;
    const Tasks* l = const_cast<LobbyTaskData*>(this)->list(status);
    return l ? *l : none;
}

void LobbyTaskData::addTaskNode(int status, Task task) {
    Tasks* into = list(status);
    if (!into || !task) return;
    // An empty list is handled first, so that begin() + 1 below is a valid position.
    if (into->empty()) {
        into->push_back(std::move(task));
        return;
    }
    switch (task->getTaskType()) {
        case kFront:
            into->insert(into->begin(), std::move(task));
            return;
        case kOrdinary: {
            // The front entry stays first whatever follows it.
            auto share =
                std::find_if(into->begin() + 1, into->end(), [](const Task& t) { return t->getTaskType() == kShare; });
            // Without a share task behind the first entry, share is end() and the task is
            // appended. Types 3, 1, 2 plus a new 1 become 3, 1, 1, 2.
            into->insert(share, std::move(task));
            return;
        }
        default:
            into->push_back(std::move(task));
    }
}

LobbyTaskData::Task LobbyTaskData::takeNode(const TaskData& record) {
    // The record must carry the status the task is filed under now; a record with the new status
    // would search the wrong list.
    Tasks* from = list(record.getStatus());
    if (!from) return nullptr;
    const int id = record.getTaskId();
    auto it = std::find_if(from->begin(), from->end(), [id](const Task& t) { return t->getTaskId() == id; });
    if (it == from->end()) return nullptr;
    Task copy = std::make_shared<TaskData>((*it)->record());
    from->erase(it);
    return copy;
}

LobbyTaskData::Tasks LobbyTaskData::getAllTasks(const std::set<int>& activeTags) {
    _shareTask.clear();
    _notShareTask.clear();
    Tasks all;
    std::unordered_set<int> shareIds, otherIds;
    for (const Tasks* part : {&_canRecivedPoint, &_undoneTaskPoint, &_doneTaskPoint}) {
        Tasks shares;
        for (const Task& task : *part) {
            if (!shown(*task, activeTags)) continue;
            const bool isShare = task->getTaskType() == kShare;
            // Share and other tasks keep separate id sets. The lists are walked claimable first,
            // so a claimable task wins over an undone one with its id. Hidden tasks were skipped
            // above and use up no id.
            if (!(isShare ? shareIds : otherIds).insert(task->getTaskId()).second) continue;
            (isShare ? _shareTask : _notShareTask).push_back(task);
            (isShare ? shares : all).push_back(task);
        }
        all.insert(all.end(), shares.begin(), shares.end());
    }
    return all;
}
