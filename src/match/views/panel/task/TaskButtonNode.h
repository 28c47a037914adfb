#pragma once

#include "core/view/BaseNode.h"

class MatchTaskData;

// The task button of the rated table: the task's name with its lit stars (a simple task of
// level 1 to 3) or a treasure box (any other level; 0 is a welfare task), and the box's and its
// flash's animations. Main thread only.
class TaskButtonNode : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_task_button_node";
    static constexpr const char* BOX_ANIMATION = "DH_box";
    static constexpr const char* FLASH_ANIMATION = "guang-DH";

    TaskButtonNode(const MatchTaskData& data, int index);

    // A `TaskBtnAniStatus`: ALL opens box and flash, FLASH the flash, BOX (and any other) the box.
    void openAnimation(int status);

private:
    void showLevel(int level);
    void play(const char* node, const char* animation, bool loop);
};
