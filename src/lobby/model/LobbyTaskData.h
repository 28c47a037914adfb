#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/Json.h"
#include "lobby/model/TaskData.h"

// One task list as three ordered lists by status (claimable, undone, taken) and the display
// list made from them. Tasks are shared: the display list and the panel's rows hold the same
// objects as the lists did when it was made; `takeNode` hands out a copy, so objects handed out
// earlier keep their values until the display list is rebuilt.
class LobbyTaskData {
public:
    using Task = std::shared_ptr<TaskData>;
    using Tasks = std::vector<Task>;

    // The reply's `tasks`; anything but a list of records gives empty lists.
    explicit LobbyTaskData(const Json& tasks);

    // Puts the task into the list of that status (type 3 in front, type 1 before the first
    // share task behind the front, others at the end); another status keeps it in no list.
    void addTaskNode(int status, Task task);
    // Removes the first task of the record's `id` from the list of its `status` and gives a
    // copy of it; null when there is none.
    Task takeNode(const TaskData& record);
    // The display list: per list (claimable, undone, taken) its ordinary then its share tasks
    // whose template group is empty, holds 0 or holds an active tag; each id once.
    Tasks getAllTasks(const std::set<int>& activeTags);
    // The share tasks as the last getAllTasks left them.
    const Tasks& getShareTask() const { return _shareTask; }
    const Tasks& listOf(int status) const;

private:
    Tasks* list(int status);

    Tasks _canRecivedPoint;
    Tasks _undoneTaskPoint;
    Tasks _doneTaskPoint;
    Tasks _shareTask;
    Tasks _notShareTask;
};
