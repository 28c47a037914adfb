/*
 * Reads a task's state from its JSON record on demand, while the id and type are read once. The
 * writers change the record itself, and three of them depend on whether the repetition count still
 * exceeds the completed times.
 */
#include "lobby/model/TaskData.h"

#include "names/LobbyEnums.h"
#include "record/Record.h"

// Members are initialised in declaration order, so _task must stay declared before id_ and type_,
// which are read from it.
TaskData::TaskData(Json task)
    : _task(std::move(task)), id_(Record::integer(_task, "id")), type_(Record::integer(_task, "type")) {}

std::string TaskData::getTaskName() const {
    return Record::text(_task, "name");
}

int TaskData::getStatus() const {
    return Record::integer(_task, "status");
}

int TaskData::getCurrent() const {
    return Record::integer(_task, "current");
}

int TaskData::getTarget() const {
    return Record::integer(_task, "target");
}

int TaskData::getTaskRepetition() const {
    return Record::integer(_task, "repetition");
}

int TaskData::getCompleteTimes() const {
    return Record::integer(_task, "completeTimes");
}

Json TaskData::getAwards() const {
    const Json& list = Record::list(_task, "awards");
    // The list is returned as a copy, so a caller's changes do not reach the task.
    return list.is_array() ? list : Json::array();
}

Json TaskData::getAdAwards() const {
    const Json& list = Record::list(_task, "adAwards");
    return list.is_array() ? list : Json::array();
}

const Json& TaskData::getExtraType() const {
    return Record::object(_task, "extraType");
}

std::vector<int> TaskData::extraList(const char* key) const {
    std::vector<int> out;
    const Json& entry = Record::object(getExtraType(), key);
    for (const Json& v : Record::list(entry, "type")) {
        if (std::optional<int> n = Record::toInt(v)) out.push_back(*n);
    }
    return out;
}

double TaskData::getProgress() const {
    const int target = getTarget();
    // This also keeps the division below from a zero target. The result is not capped: 15 of 10
    // gives 1.5.
    if (target <= 0) return 1.0;
    return static_cast<double>(getCurrent()) / target;
}

void TaskData::updateCompleteTimes() {
    // Stops at the repetition count: with 3 allowed and 2 done it writes 3, and a further call
    // changes nothing.
    if (hasClaimsLeft()) _task["completeTimes"] = getCompleteTimes() + 1;
}

void TaskData::resetCurrent() {
    // The order with updateCompleteTimes matters: with 1 allowed and 0 done, counting first uses
    // up the claim, and the progress then stays as it is.
    if (hasClaimsLeft()) setCurrent(0);
}

void TaskData::setAdTaskStatus() {
    setStatus(hasClaimsLeft() ? LobbyEnums::TaskStatus::TASK_NOT_DONE : LobbyEnums::TaskStatus::TASK_AWARD);
}
