#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Color4B.h"
#include "engine/core/Node.h"
#include "lobby/model/TaskData.h"

namespace eng {
class TableView;
}

// The daily-task dialog: the take-all button and one TaskItem row per task of the display
// list. Only the rows in view exist; scrolled-out rows are refilled for the tasks that come
// into view. It follows the controller's TASK_UPDATE_TASK_PANEL (after a claim, a new list or a
// loaded video) by rebuilding the button and the list with the payload's list and flag; the
// list comes back at its start, each row in view on the place it held, so that only the rows
// whose task changed are filled and drawn again.
class TaskPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.task.TaskPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_task_panel";
    static constexpr float LIST_WIDTH = 1120;
    static constexpr float LIST_HEIGHT = 605;

    // `args`: {taskData: the display list's records, hasAD}; none opens an empty list.
    explicit TaskPanel(const Json& args);
    static void registerClass();

    void initUI();
    const std::vector<TaskData>& data() const { return _data; }
    bool hasAD() const { return _hasAD; }
    eng::TableView* list() const { return _list; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void takeData(const Json& payload);
    void initReceive();
    void setReceiveEnabled(bool enabled);
    void initList();
    bool makeList();
    void keepRows();
    std::unique_ptr<eng::Node> takeRow(std::size_t idx);

    std::vector<TaskData> _data;
    bool _hasAD = false;
    eng::TableView* _list = nullptr;
    std::vector<std::unique_ptr<eng::Node>> rowPool_;
    // While the list reloads: the rows that were in view, by the index they showed.
    std::map<std::size_t, std::unique_ptr<eng::Node>> shownRows_;
    // The take-all label's own outline, put back when the button works again.
    std::optional<std::pair<eng::Color4B, int>> receiveOutline_;
};
