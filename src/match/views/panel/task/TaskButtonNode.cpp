/*
 * Dresses the task button for one task and plays its skeleton animations on request. The
 * constructor writes the name and lets showLevel pick the simple or the welfare group;
 * openAnimation later plays animations inside the welfare group.
 */
#include "match/views/panel/task/TaskButtonNode.h"

#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "match/config/MatchEnums.h"
#include "match/model/task/MatchTaskData.h"
#include "match/views/MatchViewKit.h"

TaskButtonNode::TaskButtonNode(const MatchTaskData& data, int index)
    : BaseNode("TaskButtonNode", MatchViewKit::layoutPath(LAYOUT)) {
    // Both groups get the name, so it is right whichever one showLevel leaves visible.
    MatchViewKit::setText(layout(), "simple_task/task_name", data.getTaskName(index));
    MatchViewKit::setText(layout(), "welfare_task/task_name", data.getTaskName(index));
    showLevel(data.getTaskLevel(index));
}

void TaskButtonNode::showLevel(int level) {
    eng::Node* root = layout();
    const bool simple = level >= 1 && level <= 3;
    MatchViewKit::show(root, "welfare_task", !simple);
    if (!simple) {
        MatchViewKit::show(root, "simple_task", false);
        return;
    }
    // The nodes are covers for unlit stars: level 2 hides star2_off and shows star3_off, leaving
    // two stars lit.
    MatchViewKit::show(root, "simple_task/star2_off", level < 2);
    MatchViewKit::show(root, "simple_task/star3_off", level < 3);
}

void TaskButtonNode::play(const char* node, const char* animation, bool loop) {
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), node));
    // A missing node and a node that is no skeleton both end here without effect.
    if (!skeleton) return;
    skeleton->setVisible(true);
    skeleton->setAnimation(0, animation, loop);
}

void TaskButtonNode::openAnimation(int status) {
    namespace S = MatchEnums::TaskBtnAniStatus;
    // The box loops until something else is played on it, while the flash runs once.
    if (status != S::FLASH) play("welfare_task/box_animation", BOX_ANIMATION, true);
    if (status == S::ALL || status == S::FLASH) play("welfare_task/flash_animation", FLASH_ANIMATION, false);
}
