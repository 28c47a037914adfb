#pragma once

#include "core/view/BaseNode.h"

// The opening of a welfare task's treasure box over every dialog: a first sound and the box's
// animation at 1 s; at 2 s the table's button opens box and flash and a second sound plays. The
// node goes when that sound ends, or a set time after it starts: with sound effects off no end
// is ever reported. Main thread only.
class TaskCreateAnimation : public BaseNode {
public:
    static constexpr const char* LAYOUT = "layout_task_open_animation";
    static constexpr const char* FIRST_SOUND = "treasure1.mp3";
    static constexpr const char* SECOND_SOUND = "treasure2.mp3";
    static constexpr const char* ANIMATION = "DH_FLRW";
    static constexpr float FIRST_STEP_SECONDS = 1;
    static constexpr float SECOND_STEP_SECONDS = 2;
    // Longer than the second sound.
    static constexpr float REMOVE_AFTER_SOUND_SECONDS = 2;

    TaskCreateAnimation();
    void play();

private:
    void openBox();
    void openButton();
};
