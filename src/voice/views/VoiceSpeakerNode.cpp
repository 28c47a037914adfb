/*
 * Draws the speaker and steps its dots with one repeating schedule, whose handle is `action_`.
 * `dotIndex_` is the number of dots shown, and `initDots` brings the picture in line with it.
 */
#include "voice/views/VoiceSpeakerNode.h"

#include "core/ext/NodeEx.h"
#include "core/manager/ResManager.h"
#include "engine/draw/Sprite.h"

namespace {

// The parent takes ownership; `out` receives a plain pointer taken after the move. Since a blank
// node replaces a missing picture, the dot pointers are never null.
void addImage(eng::Node& parent, const char* path, eng::Vec2 at, eng::Node** out = nullptr) {
    if (auto sprite = ResManager::getInstance().loadSprite(path)) {
        sprite->setPosition(at);
        eng::Node& added = parent.addChild(std::move(sprite));
        if (out) *out = &added;
        return;
    }
    // Without the picture the dot still exists, so the steps stay the same.
    auto blank = std::make_unique<eng::Node>();
    blank->setPosition(at);
    eng::Node& added = parent.addChild(std::move(blank));
    if (out) *out = &added;
}

}  // namespace

VoiceSpeakerNode::VoiceSpeakerNode() {
    addImage(*this, SPEAKER_IMAGE, {0, 0});
    const eng::Vec2 places[3] = {{-22, 6}, {0, 6}, {22, 6}};
    for (int i = 0; i < 3; ++i) addImage(*this, DOT_IMAGE, places[i], &dots_[static_cast<std::size_t>(i)]);
    initDots();
}

void VoiceSpeakerNode::play() {
    // Stopped first, so a repeated play starts again from no dots with one schedule.
    action_.stop();
    setVisible(true);
    dotIndex_ = 0;
    initDots();
    action_ = NodeEx::schedule(
        *this,
        [this] {
            // Runs 0, 1, 2, 3 and back to 0: four steps of 0.5 s, a cycle of 2 s.
            dotIndex_ = dotIndex_ >= 3 ? 0 : dotIndex_ + 1;
            initDots();
        },
        kStep);
}

void VoiceSpeakerNode::stop() {
    action_.stop();
    setVisible(false);
}

void VoiceSpeakerNode::initDots() {
    for (int i = 0; i < 3; ++i) dots_[static_cast<std::size_t>(i)]->setVisible(i < dotIndex_);
}
