#pragma once

#include <vector>

#include "core/Json.h"

// One daily task over the server's record, kept as received; only the writers below change it.
// Every reader takes a missing or mistyped field as its empty value, so a bad record never throws.
class TaskData {
public:
    explicit TaskData(Json task);

    const Json& record() const { return _task; }

    int getTaskId() const { return id_; }
    std::string getTaskName() const;
    int getTaskType() const { return type_; }
    int getStatus() const;
    int getCurrent() const;
    int getTarget() const;
    int getTaskRepetition() const;
    int getCompleteTimes() const;
    // Item amounts {itemId, num}; an empty list when the record has none.
    Json getAwards() const;
    Json getAdAwards() const;
    const Json& getExtraType() const;

    // The numbers of one `extraType` entry; values that are not numbers are skipped.
    std::vector<int> getTemplateGroup() const { return extraList("1"); }
    std::vector<int> getMode() const { return extraList("2"); }
    std::vector<int> getRoom() const { return extraList("3"); }
    std::vector<int> getShare() const { return extraList("4"); }
    std::vector<int> getShareTo() const { return extraList("5"); }

    // A target of 0 (or none) asks for nothing, so such a task shows full progress.
    double getProgress() const;
    bool isFinish() const { return getStatus() >= 1; }
    bool isReceived() const { return getStatus() == 2; }

    void setStatus(int status) { _task["status"] = status; }
    void setCurrent(int current) { _task["current"] = current; }
    void updateCompleteTimes();
    void resetCurrent();
    void setAdTaskStatus();

private:
    std::vector<int> extraList(const char* key) const;
    bool hasClaimsLeft() const { return getTaskRepetition() > getCompleteTimes(); }

    Json _task;
    // Read once: the lists place and look up tasks by them, and no writer changes them.
    int id_ = 0;
    int type_ = 0;
};
