#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/view/BaseNode.h"
#include "lobby/model/TaskData.h"

namespace eng {
class Node;
}

// One row of the task panel: the task's title with its claims, the progress, up to two awards
// and the state area (go, take, take or watch a video, taken). The row keeps its own copy of
// the task, so its buttons always claim the task it shows. Rows are reused: each updateData
// sets every part again.
class TaskItem : public BaseNode {
public:
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_task_item";
    static constexpr float WIDTH = 1100;
    static constexpr float HEIGHT = 130;
    // Titles narrower than this (single-byte characters count 1, others 2) get the larger size.
    static constexpr int SHORT_TITLE_WIDTH = 39;
    static constexpr int SHORT_TITLE_FONT = 28;
    static constexpr int TASK_SHARE_TYPE = 2;

    TaskItem();

    // `onJump` closes the task panel.
    void updateData(const TaskData& task, bool hasAD, std::function<void()> onJump);
    const TaskData* data() const { return _data.get(); }

    // "name（done/repetition）".
    static std::string titleOf(const TaskData& task);
    static int titleWidth(const std::string& title);

private:
    void bindButtons();
    void fillTitle();
    void fillAwardArea(bool taken, bool buttonsCarryAwards);
    void fillVideoButtons();
    void showState();
    void jump();
    void claim(bool isAd);
    void closePanel() const;
    eng::Node* part(const char* path) const;

    std::shared_ptr<TaskData> _data;
    bool _hasAD = false;
    std::function<void()> _callback;
    int layoutTitleSize_ = 0;
};
