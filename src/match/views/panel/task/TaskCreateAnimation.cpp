/*
 * Plays the box opening in two timed steps and then removes its own node. play() starts both
 * timers; openBox shows the skeleton, and openButton signals the table's button and arranges the
 * removal in two ways, by the sound's end and by a timer.
 */
#include "match/views/panel/task/TaskCreateAnimation.h"

#include "core/ext/NodeEx.h"
#include "core/manager/AudioManager.h"
#include "engine/ui/skeleton/SkeletonAnimation.h"
#include "match/config/MatchEnums.h"
#include "match/config/ResConfig.h"
#include "match/views/MatchViewKit.h"
#include "names/MatchEventConfig.h"

namespace {

std::string sound(const char* file) {
    return std::string(match::ResConfig::MATCH_MUSIC_PATH) + file;
}

}  // namespace

TaskCreateAnimation::TaskCreateAnimation() : BaseNode("TaskCreateAnimation", MatchViewKit::layoutPath(LAYOUT)) {
    MatchViewKit::show(layout(), "center_animation", false);
}

void TaskCreateAnimation::play() {
    // Both delays count from the same call, so the second step does not wait for the first to
    // finish.
    NodeEx::performWithDelay(
        *this, [this] { openBox(); }, FIRST_STEP_SECONDS);
    NodeEx::performWithDelay(
        *this, [this] { openButton(); }, SECOND_STEP_SECONDS);
}

void TaskCreateAnimation::openBox() {
    AudioManager::playEffect(sound(FIRST_SOUND), false, 1.f);
    auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(MatchViewKit::find(layout(), "center_animation"));
    if (!skeleton) return;
    skeleton->setVisible(true);
    // The engine's skeletons play on one track.
    skeleton->setAnimation(0, ANIMATION, false);
}

void TaskCreateAnimation::openButton() {
    MatchViewKit::raise(MatchEventConfig::MATCH_OPEN_TASK_BTN_ANIMATION,
                        {{"status", MatchEnums::TaskBtnAniStatus::ALL}});
    // The timer below may remove the node before the sound reports its end, so the sound's
    // callback holds a ref and checks it instead of capturing this.
    const eng::NodeRef self = getRef();
    AudioManager::playEffect(sound(SECOND_SOUND), false, 1.f, [self](int, const std::string&) {
        if (eng::Node* node = self.get()) node->removeFromParent();
    });
    // Without a report from the sound, the node goes 2 + 2 = 4 s after play().
    NodeEx::performWithDelay(
        *this, [this] { removeFromParent(); }, REMOVE_AFTER_SOUND_SECONDS);
}
