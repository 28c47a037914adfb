#pragma once

#include <memory>
#include <string>

#include "core/Json.h"

// The own player's tasks in a rated room, as the room push gave them (the list may be absent).
// Tasks are counted from 1; a missing list, task or field reads as its default: name "", level 1
// (a simple task of one star; 0 is a welfare task), no awards, no targets, not done.
class MatchTaskData {
public:
    // `tasks`: the player entry's `tasks`, null when the entry has none.
    explicit MatchTaskData(Json tasks);

    std::string getTaskName(int index) const;
    int getTaskLevel(int index) const;
    // Item amounts {itemId, num}, in display order; an empty list when there are none.
    const Json& getAwards(int index) const;
    const Json& getTaskTargets(int index) const;
    bool isFinish(int index) const;
    int getTasksNum() const;
    bool hasTasks() const { return getTasksNum() > 0; }
    // The list as received, which the task dialogs are made from.
    const Json& getTasks() const { return tasks_; }

private:
    const Json* task(int index) const;

    Json tasks_;
};
