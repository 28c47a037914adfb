/*
 * Gives a view of a task list counted from 1. The getters that take an index go through task(),
 * which answers nullptr for anything unusable, and then give the default themselves.
 */
#include "match/model/task/MatchTaskData.h"

#include "match/model/base/MatchFields.h"
#include "record/Record.h"

namespace {

// Static, because the getters return references that must stay valid after the call.
const Json& emptyList() {
    static const Json none = Json::array();
    return none;
}

}  // namespace

MatchTaskData::MatchTaskData(Json tasks) : tasks_(std::move(tasks)) {}

const Json* MatchTaskData::task(int index) const {
    // With three tasks, 1 to 3 are valid and 0 and 4 give nullptr.
    if (!tasks_.is_array() || index < 1 || index > static_cast<int>(tasks_.size())) return nullptr;
    const Json& entry = tasks_[static_cast<std::size_t>(index - 1)];
    // An entry that is not an object reads as defaults, though getTasksNum still counts it.
    return entry.is_object() ? &entry : nullptr;
}

std::string MatchTaskData::getTaskName(int index) const {
    const Json* t = task(index);
    return t ? MatchFields::text(*t, "name") : std::string();
}

int MatchTaskData::getTaskLevel(int index) const {
    const Json* t = task(index);
    return t ? MatchFields::integer(*t, "level", 1) : 1;
}

const Json& MatchTaskData::getAwards(int index) const {
    const Json* t = task(index);
    return t ? MatchFields::list(*t, "awards") : emptyList();
}

const Json& MatchTaskData::getTaskTargets(int index) const {
    const Json* t = task(index);
    return t ? MatchFields::list(*t, "targets") : emptyList();
}

bool MatchTaskData::isFinish(int index) const {
    const Json* t = task(index);
    return t && Record::boolean(*t, "done");
}

int MatchTaskData::getTasksNum() const {
    // size() is 1 for a number or a string in this JSON library, so the type is tested first.
    return tasks_.is_array() ? static_cast<int>(tasks_.size()) : 0;
}
