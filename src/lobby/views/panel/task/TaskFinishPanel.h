#pragma once

#include <vector>

#include "core/Json.h"
#include "core/view/BasePanel.h"
#include "engine/core/Vec2.h"

class TaskFinishItem;

namespace eng {
class Sprite;
}

// The award panel of a granted claim: one TaskFinishItem per award in a centred block of up to
// four columns; once the cells have popped in, the icons fly toward the bottom edge and the
// panel closes itself as they arrive.
class TaskFinishPanel : public BasePanel {
public:
    static constexpr const char* MODULE_PATH = "lobby.views.panel.task.TaskFinishPanel";
    static constexpr const char* LAYOUT_PATH = "lobby.layout.layout_task_finish_panel";
    static constexpr float LIST_WIDTH = 1100;
    static constexpr float LIST_HEIGHT = 500;
    static constexpr int COLUMNS = 4;
    static constexpr float FLY_DELAY = 1.44f;
    static constexpr float LIFT_SECONDS = 0.1f;
    static constexpr float FLY_SECONDS = 0.2f;
    static constexpr float LIFT_X = 100;
    static constexpr float LIFT_Y = 150;
    static constexpr float FLY_SCALE = 0.7f;

    // `args`: the awards, a list of item amounts {itemId, num}.
    explicit TaskFinishPanel(const Json& args);
    static void registerClass();

    int dataNum() const { return static_cast<int>(_data.size()); }
    int cloneCount() const { return static_cast<int>(cloneIcon.size()); }
    // A hidden copy of an award's icon over the cell's icon (`world`), which flies away.
    void addCloneIcon(int itemId, eng::Vec2 world);
    const std::vector<TaskFinishItem*>& items() const { return _items; }
    const std::vector<eng::Sprite*>& clones() const { return cloneIcon; }
    // The first cell to finish its pop-in starts the flight; the others' asks change nothing.
    bool flightStarted() const { return flightStarted_; }

protected:
    void onLoad() override;
    void onDestroy() override;

private:
    void buildCells();
    void flyAway();

    Json _data;
    std::vector<TaskFinishItem*> _items;
    std::vector<eng::Sprite*> cloneIcon;
    bool flightStarted_ = false;
};
