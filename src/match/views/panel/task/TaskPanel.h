#pragma once

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Vec2.h"
#include "match/model/task/MatchTaskData.h"

namespace eng {
class Node;
}

namespace match {

// The rewards of the own player's task, opened under the task button: the simple-task group for
// a level above 0, else the welfare group, with the first one or two rewards. It pops in, closes
// itself 5 s after loading, and at once on a touch that moves or ends outside it; touches reach
// the table either way. Main thread only.
class TaskPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "match.views.panel.task.TaskPanel";
    static constexpr const char* LAYOUT = "layout_task_Info_panel";
    static constexpr float SHOW_SECONDS = 5;
    static constexpr float ICON_SIZE = 51;
    static constexpr float BELOW_BUTTON = 20;

    // {tasks, index, pos {x, y} (the button's screen point), callback (a token, optional)}.
    explicit TaskPanel(const Json& args);
    static void registerClass();

    // "task_layout" for a level above 0, else "welfare_task_layout".
    static const char* groupFor(int level);

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void fillAwards(eng::Node& group);
    void playEntry(eng::Node& group);

    MatchTaskData data_;
    int index_;
    eng::Vec2 pos_;
    Json callback_;
};

}  // namespace match
